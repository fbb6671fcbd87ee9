#include "core/FieldNames.h"

#include "core/globalsModule.h"

namespace globalsModule {

void GetFieldNames(const QString &table, QList<QStringList> &fields)
{
    if (!WaboDb || table.isEmpty())
        return;
    // Only a table the database has is asked for.
    bool known = false;
    for (const QString &t : WaboDb->tables())
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            known = true;
    if (!known)
        return;
    const QList<ColumnInfo> cols = WaboDb->columns(table);
    if (cols.isEmpty())
        return;
    auto set = [&fields](int row, int col, const QString &value) {
        while (fields.size() <= row)
            fields.append(QStringList());
        QStringList &r = fields[row];
        while (r.size() <= col)
            r.append(QString());
        r[col] = value;
    };
    set(0, 0, QString::number(cols.size()));
    for (int i = 0; i < cols.size(); ++i) {
        set(i + 1, 0, cols.at(i).name);
        set(i + 1, 1, QString::number(cols.at(i).kind));
    }
}

} // namespace globalsModule
