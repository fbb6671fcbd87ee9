#include "printing/zeugnis/Zeugnisnoten.h"

#include "core/Druckeinstellungen.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/Zensuren.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QRegularExpression>

namespace Drucken
{

int zeilenzahl(const ReportGradeMatrix &m)
{
    return int(Zensuren::zahlWert(m.at(HeaderRow, HdrZeilen)));
}

int suchedatsatz(const QString &fach, ReportGradeMatrix &m, const QString &kursart)
{
    // Every report row is searched: a subject in a late row prints its grade.
    int gefunden = -1;
    const int k = std::min(zeilenzahl(m), m.rows() - 1);
    for (int r = 1; r <= k; ++r) {
        if (Zensuren::gleich(m.at(r, ColSubject), fach) &&
            m.at(r, ColCourseType).contains(kursart, Qt::CaseInsensitive)) {
            m.set(r, ColSubject, QString());
            gefunden = r;
        }
    }
    return gefunden;
}

bool suchedatsatz11(const QString &fach, const ReportGradeMatrix &m)
{
    const int k = std::min(zeilenzahl(m), m.rows() - 1);
    for (int r = 1; r <= k; ++r) {
        if (Zensuren::gleich(m.at(r, ColSubject), fach))
            return true;
    }
    return false;
}

void SucheSpracheVon1(const QString &fach, int schNummer, int row, ReportGradeMatrix &m)
{
    m.set(row, ColLanguageFrom, QString());
    if (!Faechernamen::listeEnthaelt(Faechernamen::Sprachen, fach))
        return;
    m.set(row, ColWeeklyHours, QStringLiteral("S"));
    if (Faechernamen::Herkunftssprache(fach)) {
        m.set(row, ColLanguageFrom, QStringLiteral("100"));
        return;
    }
    m.set(row, ColLanguageFrom, QStringLiteral("0"));
    const QString name = Faechernamen::Fachname(fach);
    RecordSet rs = selectOrThrow(*globalsModule::WaboDb,
                                 QStringLiteral("SELECT Sprache1, Spr1Von, Sprache2, Spr2Von, Sprache3, Spr3Von, "
                                                "Sprache4, Spr4Von FROM Fremdsprachen WHERE SchNummer = ?"),
                                 {schNummer});
    if (rs.eof())
        return;
    for (int i = 0; i < 4; ++i) {
        if (Zensuren::gleich(rs.text(2 * i), name)) {
            m.set(row, ColLanguageFrom, rs.text(2 * i + 1));
            return;
        }
    }
}

namespace
{

bool istNotencode(const QString &text)
{
    static const QRegularExpression code(QStringLiteral("^\\s*-?\\d+\\s*$"));
    return code.match(text).hasMatch();
}

void tendenzWeg(QString &text)
{
    if (text.endsWith(QLatin1Char('+')) || text.endsWith(QLatin1Char('-')))
        text.chop(1);
}

} // namespace

void NoteAufbereiten(QString &note, ZeugnisKontext &k, bool sts, int klStufe)
{
    const QString t = note.trimmed();
    if (t.isEmpty() || t == QLatin1String("*"))
        return;
    if (Zensuren::gleich(t, QStringLiteral("kB"))) {
        note = (sts && klStufe >= 7 && !k.Zieldiff) ? QStringLiteral("G6") : QStringLiteral("6");
        return;
    }
    if (Zensuren::gleich(t, QStringLiteral("nb"))) {
        note = QStringLiteral("nicht bewertbar");
        return;
    }
    if (note.size() > 1 && note.startsWith(QLatin1Char('*'))) {
        // A target-different grade: printed without its level.
        QString n = note.mid(1);
        if (Zensuren::beginntMit(n, QStringLiteral("E")) || Zensuren::beginntMit(n, QStringLiteral("G")))
            n = QStringLiteral("  ") + n.mid(1);
        if (k.Tendenz) {
            if (n.trimmed() == QLatin1String("1+"))
                n = QStringLiteral("  1");
        } else {
            tendenzWeg(n);
        }
        if (klStufe < 7)
            n += QLatin1Char('*');
        note = n;
        return;
    }
    if (!istNotencode(note))
        return; // no grade of the notation (e.g. "befreit"): printed as it is
    QString n = Zensuren::Note_CodiertNachNote(note);
    if (k.GNote && Zensuren::beginntMit(n, QStringLiteral("E4")))
        n = QStringLiteral("G1") + n.mid(2);
    if (k.Zieldiff)
        k.ZieldiffPlus = true;
    if (n.endsWith(QLatin1Char('+')) || n.endsWith(QLatin1Char('-'))) {
        const bool bester = n.startsWith(QLatin1Char('1')) || Zensuren::beginntMit(n, QStringLiteral("E1")) ||
                            Zensuren::beginntMit(n, QStringLiteral("G1"));
        if (!k.Tendenz || (n.endsWith(QLatin1Char('+')) && bester))
            n.chop(1);
    }
    note = n;
}

void NoteAufbereiten(QString &note, ZeugnisKontext &k)
{
    NoteAufbereiten(note, k, Jahrgaenge_Klassen::StS, Jahrgaenge_Klassen::KlStufe);
}

void ZeugnisNotenbemerkung(QString &bemerkung, const ZeugnisKontext &k, int klStufe)
{
    Druck::reinerText(bemerkung);
    if (!k.Zieldiff)
        return;
    QString eigene = bemerkung;
    if (eigene == QLatin1String("---") || eigene.trimmed() == QLatin1String("- - -"))
        eigene.clear();
    QString text = (klStufe >= 7 && k.ZieldiffPlus)
                       ? QStringLiteral("Noten ohne Angabe eines Anforderungsniveaus beziehen sich abweichend von "
                                        "§ 2 Absatz 1 Satz 2 der APO-GrundStGy nicht ")
                       : QStringLiteral("Die Noten beziehen sich abweichend von § 2 Absatz 1 Satz 2 der "
                                        "APO-GrundStGy nicht ");
    text += QStringLiteral("auf die Anforderungen der allgemeinen Bildungspläne, sondern gemäß § 22 Absatz 3 der "
                           "AO-SF ");
    text += QStringLiteral("auf die Anforderungen des individuellen sonderpädagogischen Förderplans. ");
    if (klStufe >= 7) {
        text += QStringLiteral("Die erteilten Noten führen nicht zu einer Übergangsberechtigung nach den §§ 13, 31 "
                               "und 32 APO-GrundStGy und ");
        text += QStringLiteral("nicht zum ersten allgemeinbildenden Schulabschluss, mittleren Schulabschluss und zur "
                               "fachgebundenen ");
        text += QStringLiteral("oder allgemeinen Hochschulreife.");
    }
    bemerkung = text + Druck::kLineEnd + eigene;
}

void ZeugnisNotenbemerkung(QString &bemerkung, const ZeugnisKontext &k)
{
    ZeugnisNotenbemerkung(bemerkung, k, Jahrgaenge_Klassen::KlStufe);
}

} // namespace Drucken
