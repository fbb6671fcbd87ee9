#include "controls/ControlRegistry.h"

#include <QStringList>

#include <algorithm>
#include <utility>

bool ControlRegistry::splitName(const QString &objectName, QString *base, int *index)
{
    const int us = objectName.lastIndexOf(QLatin1Char('_'));
    if (us <= 0 || us == objectName.size() - 1)
        return false;
    bool ok = false;
    const int n = objectName.mid(us + 1).toInt(&ok);
    if (!ok || n < 0)
        return false;
    for (int i = us + 1; i < objectName.size(); ++i) {
        if (!objectName.at(i).isDigit())
            return false;
    }
    if (base)
        *base = objectName.left(us);
    if (index)
        *index = n;
    return true;
}

QString ControlRegistry::memberName(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

int ControlRegistry::indexOf(const QWidget *control)
{
    int index = -1;
    if (control && splitName(control->objectName(), nullptr, &index))
        return index;
    return -1;
}

void ControlRegistry::scan(QWidget *root)
{
    m_root = root;
    m_single.clear();
    m_arrays.clear();
    m_singleExact.clear();
    m_arraysExact.clear();
    if (!root)
        return;
    const auto children = root->findChildren<QWidget *>();
    QStringList namen, basen;
    for (QWidget *w : children) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        m_single.insert(name.toLower(), w);
        namen.append(name);
        QString base;
        int index = -1;
        if (splitName(name, &base, &index)) {
            m_arrays[base.toLower()].insert(index, w);
            basen.append(base);
        }
    }
    // Filled after the case-blind maps are complete: a spelling finds what
    // the case-blind look-up finds, also where two names differ in case only.
    for (const QString &name : std::as_const(namen))
        m_singleExact.insert(name, m_single.value(name.toLower()));
    for (const QString &base : std::as_const(basen))
        m_arraysExact.insert(base, m_arrays.value(base.toLower()));
}

QWidget *ControlRegistry::ctl(const QString &name, int index) const
{
    if (index < 0) {
        const auto exakt = m_singleExact.constFind(name);
        if (exakt != m_singleExact.constEnd())
            return exakt->data();
        return m_single.value(name.toLower()).data();
    }
    auto it = m_arraysExact.constFind(name);
    if (it == m_arraysExact.constEnd()) {
        it = m_arrays.constFind(name.toLower());
        if (it == m_arrays.constEnd())
            return nullptr;
    }
    return it->value(index).data();
}

QList<QWidget *> ControlRegistry::array(const QString &name) const
{
    QList<QWidget *> out;
    auto it = m_arrays.constFind(name.toLower());
    if (it == m_arrays.constEnd())
        return out;
    QList<int> keys = it->keys();
    std::sort(keys.begin(), keys.end());
    for (int k : keys) {
        if (QWidget *w = it->value(k))
            out.append(w);
    }
    return out;
}

int ControlRegistry::arraySize(const QString &name) const
{
    auto it = m_arrays.constFind(name.toLower());
    if (it == m_arrays.constEnd() || it->isEmpty())
        return 0;
    const QList<int> keys = it->keys();
    return *std::max_element(keys.begin(), keys.end()) + 1;
}
