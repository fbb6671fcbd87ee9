#include "grades/Prognosen.h"

#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

namespace Prognosen {

namespace {

QString anfang(const QString &note, int n)
{
    return note.left(n).toUpper();
}

// The tendency of a trimmed grade text: its last character when "+" or "-".
QString tendenz(const QString &t)
{
    if (t.endsWith(QLatin1Char('+')) || t.endsWith(QLatin1Char('-')))
        return t.right(1);
    return QString();
}

} // namespace

QString NoteESA(const QString &note, bool sts)
{
    if (sts) {
        const QString a1 = anfang(note, 1);
        if (a1 == QLatin1String("E"))
            return QStringLiteral("1");
        if (anfang(note, 2) == QLatin1String("G1"))
            return QStringLiteral("1");
        if (a1 == QLatin1String("G"))
            return note.mid(1, 1);
        return QString();
    }
    // Gymnasium: by the first character read as a number, 0 when it is no
    // digit. So "kB", "nb", "*" texts and the empty text fall into "1": the
    // prognosis refuses every qualification for "kB" and "*" grades before
    // it counts categories, and the empty text gives no grade row at all.
    const QChar c = note.isEmpty() ? QChar() : note.at(0);
    const int ziffer = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : 0;
    if (ziffer < 5)
        return QStringLiteral("1");
    if (ziffer == 5)
        return QStringLiteral("2");
    if (ziffer == 6)
        return QStringLiteral("6");
    return QString();
}

QString NoteESA(const QString &note)
{
    return NoteESA(note, Jahrgaenge_Klassen::StS);
}

QString NoteMSA(const QString &note, bool stsRegeln)
{
    if (stsRegeln) {
        const QString a2 = anfang(note, 2);
        if (a2 == QLatin1String("E1") || a2 == QLatin1String("E2"))
            return QStringLiteral("1");
        if (a2 == QLatin1String("E3"))
            return QStringLiteral("2");
        if (a2 == QLatin1String("E4") || a2 == QLatin1String("G1"))
            return QStringLiteral("3");
        if (a2 == QLatin1String("G2"))
            return QStringLiteral("4");
        if (a2 == QLatin1String("G3"))
            return QStringLiteral("5");
        if (anfang(note, 1) == QLatin1String("G"))
            return QStringLiteral("6");
        return QString();
    }
    const QString a1 = note.left(1);
    if (a1 == QLatin1String("1") || a1 == QLatin1String("2"))
        return QStringLiteral("1");
    if (a1 == QLatin1String("3"))
        return QStringLiteral("2");
    if (a1 == QLatin1String("4"))
        return QStringLiteral("3");
    if (a1 == QLatin1String("5"))
        return QStringLiteral("4");
    if (a1 == QLatin1String("6"))
        return QStringLiteral("6");
    return QString();
}

QString NoteMSA(const QString &note)
{
    return NoteMSA(note, globalsModule::Schulform2.startsWith(QLatin1Char('S'), Qt::CaseInsensitive));
}

QString NoteMSAGym(const QString &note)
{
    const QString t = note.trimmed();
    const QString tend = tendenz(t);
    const QString a1 = t.left(1);
    if (a1 == QLatin1String("1") || a1 == QLatin1String("2") || a1 == QLatin1String("3") || a1 == QLatin1String("4"))
        return QStringLiteral("E") + a1 + tend;
    if (a1 == QLatin1String("5"))
        return QStringLiteral("G2") + tend;
    if (a1 == QLatin1String("6"))
        return QStringLiteral("G6");
    return QString();
}

QString NoteMSAGym1(const QString &note)
{
    const QString t = note.trimmed();
    const QString tend = tendenz(t);
    const QString a2 = anfang(t, 2);
    if (a2 == QLatin1String("E1") || a2 == QLatin1String("E2"))
        return QStringLiteral("1") + tend;
    if (a2 == QLatin1String("E3"))
        return QStringLiteral("2") + tend;
    if (a2 == QLatin1String("E4") || a2 == QLatin1String("G1"))
        return QStringLiteral("3") + tend;
    if (a2 == QLatin1String("G2"))
        return QStringLiteral("4") + tend;
    if (a2 == QLatin1String("G3"))
        return QStringLiteral("5") + tend;
    if (anfang(t, 1) == QLatin1String("G"))
        return QStringLiteral("6");
    return QString();
}

} // namespace Prognosen
