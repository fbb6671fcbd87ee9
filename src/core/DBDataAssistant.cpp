#include "core/DBDataAssistant.h"

#include "core/ProgressViewImpl.h"

namespace SQLManagement {

DBDataAssistant::DBDataAssistant(std::shared_ptr<Database> source, std::shared_ptr<Database> target)
{
    m_window = new ProgressViewImpl();
    dbct = DBCopyThread::create(std::move(source), std::move(target), m_window->view());
}

DBDataAssistant::DBDataAssistant(std::shared_ptr<Database> source, std::shared_ptr<Database> target,
                                 ProgressViewPtr view)
    : dbct(DBCopyThread::create(std::move(source), std::move(target), std::move(view)))
{
}

void DBDataAssistant::copyAll()
{
    dbct->setMode(DBCopyThread::CopyAll);
    dbct->Run();
}

void DBDataAssistant::copyStructure()
{
    dbct->setMode(DBCopyThread::CopyStructure);
    dbct->Run();
}

void DBDataAssistant::copyData()
{
    dbct->setMode(DBCopyThread::CopyData);
    dbct->Run();
}

void DBDataAssistant::copyStructure(const QString &table)
{
    dbct->copyStructure(table);
}

void DBDataAssistant::copyData(const QString &table)
{
    dbct->copyData(table);
}

} // namespace SQLManagement
