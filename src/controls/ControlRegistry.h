#pragma once
// Finds the controls of a window built from a .ui file by name and index,
// without regard to case. A member of a numbered control array carries the
// objectName "<Name>_<index>" (Ze(3) is "Ze_3"); a single control carries
// its plain name. ctl("Ze", 3) finds the array member, ctl("Label1") the
// single control; ctl("Ze_3") finds the member by its full name too.
// The registry reads the names once when built (rescan() after adding
// controls at run time); it works on windows that were never shown.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class ControlRegistry {
public:
    ControlRegistry() = default;
    explicit ControlRegistry(QWidget *root) { scan(root); }

    void scan(QWidget *root);
    void rescan() { scan(m_root); }

    // The control, or nullptr. index < 0 asks for a single control.
    QWidget *ctl(const QString &name, int index = -1) const;
    template <class T>
    T *ctl(const QString &name, int index = -1) const
    {
        return qobject_cast<T *>(ctl(name, index));
    }
    // The members of an array by ascending index.
    QList<QWidget *> array(const QString &name) const;
    // One above the highest index of the array (0 when there is none).
    int arraySize(const QString &name) const;
    // The index of an array member, -1 for a single control.
    static int indexOf(const QWidget *control);

    // Splits "Ze_3" into "Ze" and 3; false for a name without an index.
    static bool splitName(const QString &objectName, QString *base, int *index);
    // The objectName of member `index` of array `name`.
    static QString memberName(const QString &name, int index);

private:
    QPointer<QWidget> m_root;
    QHash<QString, QPointer<QWidget>> m_single;                  // lower-case full name
    QHash<QString, QHash<int, QPointer<QWidget>>> m_arrays;      // lower-case base -> index
    // The same entries under the names as the controls spell them, so that
    // the usual look-up needs no lower-case copy of the name.
    QHash<QString, QPointer<QWidget>> m_singleExact;
    QHash<QString, QHash<int, QPointer<QWidget>>> m_arraysExact;
};
