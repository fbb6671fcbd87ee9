#include "ScriptedUserInteraction.h"

QStringList ScriptedUserInteraction::messages() const
{
    QStringList out;
    for (const Entry &e : log)
        if (e.kind == QLatin1String("message"))
            out << e.text;
    return out;
}

QStringList ScriptedUserInteraction::questions() const
{
    QStringList out;
    for (const Entry &e : log)
        if (e.kind == QLatin1String("ask"))
            out << e.text;
    return out;
}

QString ScriptedUserInteraction::lastMessage() const
{
    const QStringList m = messages();
    return m.isEmpty() ? QString() : m.last();
}

bool ScriptedUserInteraction::saw(const QString &fragment) const
{
    for (const Entry &e : log)
        if (e.text.contains(fragment) || e.title.contains(fragment))
            return true;
    return false;
}

void ScriptedUserInteraction::showMessage(const QString &text, const QString &title, Icon)
{
    log.append({QStringLiteral("message"), text, {}, title});
}

int ScriptedUserInteraction::ask(const QString &text, const QStringList &buttons, int defaultIndex,
                                 int, const QString &title, Icon)
{
    log.append({QStringLiteral("ask"), text, buttons, title});
    if (answers.isEmpty())
        return defaultIndex;
    const QVariant v = answers.dequeue();
    const QString s = v.toString();
    if (s.startsWith(QLatin1String("button:"))) {
        const int i = buttons.indexOf(s.mid(7));
        return i >= 0 ? i : defaultIndex;
    }
    return v.toInt();
}

QString ScriptedUserInteraction::nextText(bool *had)
{
    if (answers.isEmpty()) {
        *had = false;
        return QString();
    }
    *had = true;
    return answers.dequeue().toString();
}

QString ScriptedUserInteraction::askText(const QString &title, const QString &label, const QString &preset,
                                         bool *ok, bool)
{
    log.append({QStringLiteral("text"), label, {}, title});
    bool had = false;
    const QString s = nextText(&had);
    if (ok)
        *ok = had;
    return had ? s : preset;
}

QString ScriptedUserInteraction::openFile(const QString &title, const QString &, const QString &)
{
    log.append({QStringLiteral("open"), title, {}, title});
    bool had = false;
    return nextText(&had);
}

QString ScriptedUserInteraction::saveFile(const QString &title, const QString &suggestedPath, const QString &)
{
    log.append({QStringLiteral("save"), title, {suggestedPath}, title});
    bool had = false;
    return nextText(&had);
}

QString ScriptedUserInteraction::chooseFolder(const QString &title, const QString &)
{
    log.append({QStringLiteral("folder"), title, {}, title});
    bool had = false;
    return nextText(&had);
}

bool ScriptedUserInteraction::printDialog(QPrinter *)
{
    log.append({QStringLiteral("print"), QString(), {}, QString()});
    return answers.isEmpty() ? false : answers.dequeue().toBool();
}

bool ScriptedUserInteraction::pageSetupDialog(QPrinter *)
{
    log.append({QStringLiteral("pagesetup"), QString(), {}, QString()});
    return answers.isEmpty() ? false : answers.dequeue().toBool();
}

bool ScriptedUserInteraction::openWithSystem(const QString &path)
{
    log.append({QStringLiteral("system"), path, {}, QString()});
    return true;
}
