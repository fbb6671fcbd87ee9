#pragma once
// The window registry: one instance per window class, created on first use
// and reused while it stays open. Each area registers a factory under the
// window's name (the name of its class, e.g. "Schuelerdaten"); other areas
// reach the window only through this registry. A window that closes ends
// its instance; the next request creates it afresh. A name without a
// factory yet gets a placeholder window titled with the window's German
// title and the note "Noch nicht verfügbar"; it is replaced as soon as the
// real window registers. Names compare without regard to case.
//
// Commands that are not windows (the update check, for example) register
// under a name in the same way and run through runCommand.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class WindowRegistry {
public:
    using Factory = std::function<QWidget *()>;
    using Command = std::function<void()>;

    WindowRegistry() = default;
    virtual ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    // The registry in use: the program's own one, or one a test installed.
    static WindowRegistry &instance();
    // Installs a registry (ownership stays with the caller); nullptr
    // restores the program's own one.
    static void install(WindowRegistry *registry);

    void registerWindow(const QString &name, Factory factory, const QString &title = QString());
    // The German title a placeholder shows while the window is not built.
    void registerTitle(const QString &name, const QString &title);
    bool isRegistered(const QString &name) const;
    QString title(const QString &name) const;

    // The single instance, created on first use.
    virtual QWidget *window(const QString &name);
    // The instance when one is open, else nullptr.
    QWidget *existing(const QString &name) const;
    // Obtains the window, selects tab `tab` of its tab panel "TabPanel1"
    // when tab >= 0, then shows it and brings it to the front.
    virtual QWidget *open(const QString &name, int tab = -1);
    // Closes a window the way the user would (the window may refuse). A
    // window that closed is forgotten at once, so that the next request
    // creates a new instance even before the old one is deleted.
    virtual bool closeWindow(QWidget *window);

    void registerCommand(const QString &name, Command command);
    bool hasCommand(const QString &name) const;
    // Runs a registered command; an unknown one shows the placeholder note.
    virtual void runCommand(const QString &name);

    // Selects page `tab` of the window's tab panel "TabPanel1".
    static bool selectTab(QWidget *window, int tab);
    // A plain window with the title and the note "Noch nicht verfügbar".
    static QWidget *createPlaceholder(const QString &title);

private:
    struct Entry {
        Factory factory;
        QString title;
        QPointer<QWidget> instance;
        bool placeholder = false;
    };
    Entry &entry(const QString &name);
    QHash<QString, Entry> m_entries;           // key: lower-case name
    QHash<QString, Command> m_commands;
};
