#include "controls/WindowRegistry.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
WindowRegistry *g_installed = nullptr;

QString key(const QString &name)
{
    return name.toLower();
}
} // namespace

WindowRegistry::~WindowRegistry() = default;

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry own;
    return g_installed ? *g_installed : own;
}

void WindowRegistry::install(WindowRegistry *registry)
{
    g_installed = registry;
}

WindowRegistry::Entry &WindowRegistry::entry(const QString &name)
{
    return m_entries[key(name)];
}

void WindowRegistry::registerWindow(const QString &name, Factory factory, const QString &title)
{
    Entry &e = entry(name);
    e.factory = std::move(factory);
    if (!title.isEmpty())
        e.title = title;
    // A placeholder standing in for this window gives way to the real one.
    if (e.placeholder && e.instance) {
        QWidget *old = e.instance;
        e.instance = nullptr;
        old->close();
        old->deleteLater();
    }
    e.placeholder = false;
}

void WindowRegistry::registerTitle(const QString &name, const QString &title)
{
    entry(name).title = title;
}

bool WindowRegistry::isRegistered(const QString &name) const
{
    auto it = m_entries.constFind(key(name));
    return it != m_entries.constEnd() && bool(it->factory);
}

QString WindowRegistry::title(const QString &name) const
{
    auto it = m_entries.constFind(key(name));
    return it != m_entries.constEnd() && !it->title.isEmpty() ? it->title : name;
}

QWidget *WindowRegistry::window(const QString &name)
{
    Entry &e = entry(name);
    if (e.instance && e.placeholder && e.factory) {
        // Registered after the placeholder was shown: replace it.
        QWidget *old = e.instance;
        e.instance = nullptr;
        old->close();
        old->deleteLater();
    }
    if (e.instance)
        return e.instance;
    QWidget *w = e.factory ? e.factory() : createPlaceholder(e.title.isEmpty() ? name : e.title);
    if (!w)
        return nullptr;
    e.placeholder = !e.factory;
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->setProperty("waboFenster", name);
    e.instance = w;
    return w;
}

QWidget *WindowRegistry::existing(const QString &name) const
{
    auto it = m_entries.constFind(key(name));
    return it != m_entries.constEnd() ? it->instance.data() : nullptr;
}

QWidget *WindowRegistry::open(const QString &name, int tab)
{
    QWidget *w = window(name);
    if (!w)
        return nullptr;
    if (tab >= 0)
        selectTab(w, tab);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

bool WindowRegistry::closeWindow(QWidget *window)
{
    if (!window)
        return true;
    if (!window->close())
        return false;
    for (Entry &e : m_entries) {
        if (e.instance == window)
            e.instance = nullptr;
    }
    return true;
}

void WindowRegistry::registerCommand(const QString &name, Command command)
{
    m_commands.insert(key(name), std::move(command));
}

void WindowRegistry::runCommand(const QString &name)
{
    auto it = m_commands.constFind(key(name));
    if (it != m_commands.constEnd() && *it) {
        (*it)();
        return;
    }
    open(name);
}

bool WindowRegistry::selectTab(QWidget *window, int tab)
{
    if (!window)
        return false;
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("TabPanel1"));
    if (!tabs || tab < 0 || tab >= tabs->count())
        return false;
    tabs->setCurrentIndex(tab);
    return true;
}

QWidget *WindowRegistry::createPlaceholder(const QString &title)
{
    auto *w = new QWidget;
    w->setWindowTitle(title);
    auto *layout = new QVBoxLayout(w);
    auto *note = new QLabel(QStringLiteral("Noch nicht verfügbar"), w);
    note->setObjectName(QStringLiteral("hinweis"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    w->resize(360, 160);
    return w;
}
