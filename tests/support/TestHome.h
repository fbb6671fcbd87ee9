#pragma once
// A fresh temporary program home for one test (removed afterwards).

#include "core/ProgramHome.h"

#include <QTemporaryDir>

class TestHome {
public:
    TestHome() { ProgramHome::setPath(m_dir.path()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
