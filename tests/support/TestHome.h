#pragma once
// A fresh temporary program home for one test (removed afterwards).

#include "core/ProgramHome.h"

#include <QTemporaryDir>

class TestHome {
public:
    // The home is a folder inside the temporary one, so that what lies
    // "beside the home" stays inside it too.
    TestHome() { ProgramHome::setPath(m_dir.filePath(QStringLiteral("Wabo"))); }
    QString path() const { return ProgramHome::path(); }
    QString file(const QString &name) const { return ProgramHome::file(name); }
    QString beside(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
