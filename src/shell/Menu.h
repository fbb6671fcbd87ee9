#pragma once
// The program's menu model: the seven menus with their items, shortcuts and
// pictures, and the five indexed item arrays. One model owns every action;
// the main frame's menu bar and the menu bars of document windows show the
// same menus. Items are found by name (case ignored); members of an item
// array by name and index. Choosing an item emits `chosen` with its name and
// member index (-1 for an ordinary item).

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

class Menu : public QObject {
    Q_OBJECT
public:
    // The program's one menu model, built on first use (Menu.Menu).
    static Menu &instance();

    Menu();
    ~Menu() override;

    // The seven menus in bar order.
    static QStringList menuNames();
    QMenu *menu(const QString &name) const;
    // Adds the seven menus to a menu bar (the frame's or a document window's).
    void installInto(QMenuBar *bar) const;

    // An item (menu, sub-menu, separator or item) by name; for an item array
    // member `index`. nullptr for a name or index the bar does not hold.
    QAction *item(const QString &name, int index = 0) const;
    // The direct children of a menu or sub-menu, in order.
    QList<QAction *> children(const QString &menuName) const;
    // Members of an item array in index order.
    QList<QAction *> members(const QString &arrayName) const;
    // Appends a new member to an item array (template caption, next index);
    // the caller sets its caption. nullptr for an unknown array name.
    QAction *appendMember(const QString &arrayName);
    // Every named item of the bar (menus, sub-menus, items, separators,
    // array members).
    QList<QAction *> allItems() const;

    // Caption and enabled state by name (no effect for an unknown name).
    void setCaption(const QString &name, const QString &caption, int index = 0);
    QString caption(const QString &name, int index = 0) const;
    void setEnabled(const QString &name, bool enabled, int index = 0);
    bool isEnabled(const QString &name, int index = 0) const;

    // Picture name of an item as the bar gives it ("" for none), its file
    // among the resources, and the items that carry one.
    static QString pictureOf(const QString &name);
    static QString pictureFile(const QString &picture);
    static QStringList itemsWithPicture();
    // Takes the pictures off every item that the build gave one.
    void removeIcons();

    // "Cmd+Shift+Z" -> Ctrl+Shift+Z; "Cmd+w" -> Ctrl+W.
    static QKeySequence keySequence(const QString &text);

    // The item arrays and their sub-menus.
    static QStringList arrayNames();

Q_SIGNALS:
    void chosen(const QString &name, int index);
    // Emitted before any of the menus is shown.
    void aboutToShowMenu();

private:
    QAction *addItem(QMenu *parent, const QString &name, const QString &caption, const QString &shortcut,
                     const QString &picture, bool autoEnabled);
    void registerAction(QAction *action);
    QIcon icon(const QString &picture);

    QList<QMenu *> m_menus;                         // top menus in order
    QHash<QString, QMenu *> m_subMenus;             // key: lower-case name (menus too)
    QHash<QString, QList<QAction *>> m_items;       // key: lower-case name
    QList<QAction *> m_all;
    QHash<QString, QIcon> m_pictures;
};
