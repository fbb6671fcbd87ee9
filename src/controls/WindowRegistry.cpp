#include "controls/WindowRegistry.h"

#include "core/UserInteraction.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
WindowRegistry *g_installed = nullptr;

QString keyOf(const QString &name)
{
    return name.trimmed().toLower();
}
} // namespace

WindowRegistry::~WindowRegistry() = default;

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry program;
    return g_installed ? *g_installed : program;
}

void WindowRegistry::install(WindowRegistry *registry)
{
    g_installed = registry;
}

WindowRegistry::Entry &WindowRegistry::entry(const QString &name)
{
    return m_entries[keyOf(name)];
}

void WindowRegistry::registerWindow(const QString &name, Factory factory, const QString &title)
{
    Entry &e = entry(name);
    e.factory = std::move(factory);
    if (!title.isEmpty())
        e.title = title;
    if (e.placeholder && e.instance) {
        // The real window takes the place of the placeholder.
        QWidget *old = e.instance;
        e.instance = nullptr;
        old->close();
    }
    e.placeholder = false;
}

void WindowRegistry::registerTitle(const QString &name, const QString &title)
{
    entry(name).title = title;
}

bool WindowRegistry::isRegistered(const QString &name) const
{
    auto it = m_entries.constFind(keyOf(name));
    return it != m_entries.constEnd() && it->factory;
}

QString WindowRegistry::title(const QString &name) const
{
    auto it = m_entries.constFind(keyOf(name));
    if (it == m_entries.constEnd() || it->title.isEmpty())
        return name;
    return it->title;
}

QWidget *WindowRegistry::existing(const QString &name) const
{
    auto it = m_entries.constFind(keyOf(name));
    return it == m_entries.constEnd() ? nullptr : it->instance.data();
}

QWidget *WindowRegistry::window(const QString &name)
{
    Entry &e = entry(name);
    if (e.instance)
        return e.instance;
    QWidget *w = nullptr;
    if (e.factory) {
        w = e.factory();
        e.placeholder = false;
    }
    if (!w) {
        w = createPlaceholder(e.title.isEmpty() ? name : e.title);
        e.placeholder = true;
    }
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    e.instance = w;
    return w;
}

QWidget *WindowRegistry::open(const QString &name, int tab)
{
    QWidget *w = window(name);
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
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->instance == window)
            it->instance = nullptr;
    }
    return true;
}

void WindowRegistry::registerCommand(const QString &name, Command command)
{
    m_commands.insert(keyOf(name), std::move(command));
}

bool WindowRegistry::hasCommand(const QString &name) const
{
    auto it = m_commands.constFind(keyOf(name));
    return it != m_commands.constEnd() && *it;
}

void WindowRegistry::runCommand(const QString &name)
{
    auto it = m_commands.constFind(keyOf(name));
    if (it != m_commands.constEnd() && *it) {
        (*it)();
        return;
    }
    ui().showMessage(QStringLiteral("Noch nicht verfügbar"), name);
}

bool WindowRegistry::selectTab(QWidget *window, int tab)
{
    if (!window)
        return false;
    const auto panels = window->findChildren<QTabWidget *>();
    for (QTabWidget *panel : panels) {
        if (panel->objectName().compare(QLatin1String("TabPanel1"), Qt::CaseInsensitive) == 0) {
            if (tab < 0 || tab >= panel->count())
                return false;
            panel->setCurrentIndex(tab);
            return true;
        }
    }
    return false;
}

QWidget *WindowRegistry::createPlaceholder(const QString &title)
{
    auto *w = new QWidget(nullptr, Qt::Window);
    w->setWindowTitle(title);
    auto *layout = new QVBoxLayout(w);
    auto *note = new QLabel(QStringLiteral("Noch nicht verfügbar"), w);
    note->setObjectName(QStringLiteral("Hinweis"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    w->resize(360, 120);
    return w;
}
