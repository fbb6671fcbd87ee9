#include "grades/Kursnotenliste.h"

#include "core/Blowfish.h"
#include "core/DateiverwaltungUa.h"
#include "core/FileNames.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "grades/Zensuren.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Schuelerdat.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

#include <stdexcept>

namespace Kursnoten {

namespace {

const QChar kCR(13);

// Fields 1 .. max of a line, trimmed; index 0 stays empty.
QStringList felder(const QString &zeile, int max)
{
    QStringList f{QString()};
    const QStringList teile = zeile.split(QLatin1Char(';'));
    for (int i = 0; i < teile.size() && i < max; ++i)
        f << teile.at(i).trimmed();
    return f;
}

QString feld(const QStringList &f, int i)
{
    return i < f.size() ? f.at(i) : QString();
}

// The whole number a text begins with, cut towards zero; `leer` for none.
int zahlAm(const QString &text, int leer)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return leer;
    return int(Zensuren::zahlWert(t));
}

QString beschaedigt(const QString &dateiname)
{
    return QStringLiteral("Die Datei ") + dateiname
           + QStringLiteral(" ist beschädigt oder nicht mit dem Austauschschlüssel verschlüsselt.");
}

} // namespace

QString Listenname(const QString &stufe, const Kurs &kurs, bool verschluesselt)
{
    const QString name = (stufe + QLatin1Char('-') + kurs.KuA + QLatin1Char(' ') + kurs.Fachkrzl + QLatin1Char(' ')
                          + kurs.Kursnr + QStringLiteral(" (") + kurs.lehrerkurz + QLatin1Char(')'))
                             .trimmed();
    return FileNames::sanitize(name + (verschluesselt ? QStringLiteral(".bin") : QStringLiteral(".txt")));
}

QString Kopfzeile(const Kurs &kurs, const Kursdaten &d, int wochenstunden)
{
    QStringList f(kKopfFelder);
    f[0] = globalsModule::SchulForm;
    f[1] = QString::number(Jahrgaenge_Klassen::Hj);
    f[2] = Jahrgaenge_Klassen::stufe;
    f[3] = kurs.KuA;
    f[4] = QString::number(kurs.Kursniveau);
    f[5] = kurs.Fachnam + QLatin1Char(' ') + kurs.Kursnr;
    f[6] = kurs.Lehrernam;
    f[7] = QString::number(wochenstunden);
    f[10] = d.GewKlaus1;
    f[11] = d.GewKlaus2;
    f[12] = d.GewichtLfkKl;
    f[13] = d.gewHj;
    f[17] = QString::number(d.ArtBerechn);
    f[18] = globalsModule::SchuleKurz1;
    return f.join(QLatin1Char(';'));
}

QString Mitgliedszeile(const Zeile &z, const QString &klasse, const QString &ausland, bool sts)
{
    auto niveau = [sts](const Zelle &c) {
        return sts ? (c.fett ? QStringLiteral("1") : QStringLiteral("2")) : QString();
    };
    QStringList f{z[Name].text, klasse, ausland};
    for (int c = Fehlz1; c <= Hj1; ++c)
        f << z[c].text;
    f << niveau(z[Niveau1]);
    for (int c = Fehlz2; c <= Hj2; ++c)
        f << z[c].text;
    f << niveau(z[Niveau2]) << z[Jahr].text << z[Pruef].text << QString();
    return f.join(QLatin1Char(';'));
}

bool BaueListe(const Kurs &kurs, const Liste &l, const Kursdaten &d, QString &text)
{
    int stunden = 0;
    if (Database *db = globalsModule::WaboDb.get()) {
        RecordSet rs = db->select(QStringLiteral("SELECT KursWochenstdn FROM Kurse WHERE KursNummer = ?"),
                                  {kurs.kursNummer});
        if (rs && !rs.eof())
            stunden = int(rs.integer(0));
    }
    const QStringList &ueberschrift = Ueberschriften();
    QStringList zeilen{Kopfzeile(kurs, d, stunden)};
    for (const Zeile &z : l.zeilen) {
        for (int c = 0; c <= Pruef; ++c) {
            if (z[c].text.contains(QLatin1Char(';'))) {
                ui().showMessage(QStringLiteral("Die Liste wurde nicht geschrieben: Bei ") + z[Name].text
                                 + QStringLiteral(" steht in der Spalte \"") + ueberschrift.at(c)
                                 + QStringLiteral("\" ein Semikolon (;)."));
                return false;
            }
        }
        QString ausland = Schuelerdat::HoleAusland(z.schNummer).trimmed();
        ausland = (ausland.isEmpty() || ausland == QLatin1String("0")) ? QString() : QStringLiteral("(A)");
        zeilen << Mitgliedszeile(z, Schuelerdat::SchNrKlasse(z.schNummer), ausland, Jahrgaenge_Klassen::StS);
    }
    text.clear();
    for (const QString &z : zeilen)
        text += z + kCR;
    return true;
}

bool SchreibeListe(const QString &pfad, const QString &text)
{
    if (pfad.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        DateiverwaltungUa::verschluesseln(text, pfad);
        return true;
    }
    QSaveFile out(pfad);
    const QByteArray bytes = text.toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        ui().showMessage(QStringLiteral("Die Datei ") + QFileInfo(pfad).fileName()
                         + QStringLiteral(" konnte nicht geschrieben werden."));
        return false;
    }
    return true;
}

bool DekodiereListe(const QByteArray &bytes, bool verschluesselt, const QString &dateiname, QString &text,
                    QString &fehler)
{
    fehler.clear();
    QByteArray daten = bytes;
    if (verschluesselt) {
        if (daten.isEmpty() || daten.size() % 8 != 0) {
            fehler = beschaedigt(dateiname);
            return false;
        }
        const QByteArray key = DateiverwaltungUa::Austauschschluessel();
        if (key.isEmpty()) {
            fehler = beschaedigt(dateiname);
            return false;
        }
        Blowfish cipher;
        cipher.Key(key);
        try {
            cipher.Decrypt(daten);
        } catch (const std::exception &) {
            fehler = beschaedigt(dateiname);
            return false;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(daten);
    if (!utf8.hasError() && !text.contains(QChar(0)))
        return true;
    if (verschluesselt) {
        fehler = beschaedigt(dateiname);
        return false;
    }
    if (DateiverwaltungUa::Codierung.startsWith(QLatin1String("Win"), Qt::CaseInsensitive)) {
        QStringDecoder win("windows-1252");
        text = win.decode(daten);
    } else {
        text = QString::fromUtf8(daten);
    }
    return true;
}

bool ZerlegeListe(const QString &text, bool verschluesselt, GeleseneListe &liste)
{
    liste = GeleseneListe{};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(kCR, QLatin1Char('\n'));
    QStringList zeilen;
    if (verschluesselt) {
        for (const QString &z : t.trimmed().split(QLatin1Char('\n'))) {
            if (!z.trimmed().isEmpty())
                zeilen << z.trimmed();
        }
    } else {
        zeilen = t.split(QLatin1Char('\n'));
        if (t.endsWith(QLatin1Char('\n')))
            zeilen.removeLast();
    }
    if (zeilen.size() < 2)
        return false;
    const QString kopf = zeilen.first().trimmed();
    liste.kopf = felder(kopf, 28);
    if (!kopf.isEmpty()) {
        liste.halbjahr = zahlAm(feld(liste.kopf, 2), 0);
        liste.GewKlaus1 = feld(liste.kopf, 11);
        liste.GewKlaus2 = feld(liste.kopf, 12);
        liste.GewichtLfkKl = feld(liste.kopf, 13);
        liste.gewHj = feld(liste.kopf, 14);
        liste.GewPrfg = feld(liste.kopf, 15);
        // Codes 0 .. 2 of older lists and 11 .. 33 of this window's lists.
        liste.ArtBerechn = zahlAm(feld(liste.kopf, 18), -1);
    }
    for (int i = 1; i < zeilen.size(); ++i)
        liste.zeilen << (zeilen.at(i).trimmed().isEmpty() ? QStringList() : felder(zeilen.at(i), 31));
    return true;
}

bool LeseListe(const QString &pfad, GeleseneListe &liste, QString &fehler)
{
    fehler.clear();
    const QFileInfo info(pfad);
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0) {
        fehler = QStringLiteral("Falsches Format. Es muss eine reine oder verschlüsselte Textdatei sein.");
        return false;
    }
    QFile in(pfad);
    if (!info.isFile() || !in.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei ") + info.fileName() + QStringLiteral(" konnte nicht gelesen werden.");
        return false;
    }
    const QByteArray bytes = in.readAll();
    const bool bin = suffix.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0;
    QString text;
    if (!DekodiereListe(bytes, bin, info.fileName(), text, fehler))
        return false;
    if (!ZerlegeListe(text, bin, liste)) {
        if (bin && !text.trimmed().isEmpty() && felder(text.trimmed().section(QLatin1Char('\n'), 0, 0), 28).size() < 7)
            fehler = beschaedigt(info.fileName());
        return false;
    }
    // An enciphered list must begin with a course header.
    if (bin && (liste.kopf.size() < 7 || feld(liste.kopf, 3).isEmpty())) {
        fehler = beschaedigt(info.fileName());
        return false;
    }
    if (bin && liste.zeilen.size() + 1 > kMaxZeilenVerschluesselt) {
        fehler = QStringLiteral("Die Datei ") + info.fileName()
                 + QStringLiteral(" hat mehr als %1 Zeilen und wird nicht gelesen.").arg(kMaxZeilenVerschluesselt);
        return false;
    }
    return true;
}

bool GehoertZumKurs(const GeleseneListe &liste, const QString &stufe, const Kurs &kurs)
{
    const QString f3 = feld(liste.kopf, 3);
    const QString f4 = feld(liste.kopf, 4);
    const QString f6 = feld(liste.kopf, 6);
    if (!Zensuren::gleich(f3, stufe) || !Zensuren::gleich(f4, kurs.KuA))
        return false;
    const QString nr = QLatin1Char(' ') + kurs.Kursnr;
    if (Zensuren::gleich(f6, kurs.Fachnam + nr))
        return true;
    return !kurs.Kursname.trimmed().isEmpty() && Zensuren::gleich(f6, kurs.Kursname.trimmed() + nr);
}

Liste Dateneintrag(const GeleseneListe &gelesen, const Kurs &kurs, int spalten, QStringList &nichtGefunden)
{
    Liste l;
    l.spalten = spalten;
    nichtGefunden.clear();
    // The course's members by display name; a name of two members is not guessed.
    QHash<QString, QList<qint64>> mitglieder;
    if (Database *db = globalsModule::WaboDb.get()) {
        RecordSet rs = db->select(QStringLiteral("SELECT SchNummer FROM KurseSch WHERE KursNummer = ?"),
                                  {kurs.kursNummer});
        for (; rs && !rs.eof(); rs.moveNext()) {
            const qint64 n = rs.integer(0);
            mitglieder[Schuelerdat::SchuelerName3(n).toLower()].append(n);
        }
    }
    const bool sts = Jahrgaenge_Klassen::StS;
    for (const QStringList &f : gelesen.zeilen) {
        const QString name = feld(f, 1);
        if (name.trimmed().isEmpty())
            continue;
        const QList<qint64> treffer = mitglieder.value(name.trimmed().toLower());
        if (treffer.size() != 1) {
            nichtGefunden << name.trimmed();
            continue;
        }
        Zeile z;
        z.schNummer = treffer.first();
        z[Name].text = name;
        if (sts) {
            z[Niveau1].fett = feld(f, 14) == QLatin1String("1") || kurs.Kursniveau == 1;
            z[Niveau2].fett = feld(f, 25) == QLatin1String("1") || kurs.Kursniveau == 1;
        }
        for (int c = Fehlz1; c <= Hj1; ++c)
            z[c].text = feld(f, c + 2);
        for (int c = Fehlz2; c <= Hj2; ++c)
            z[c].text = feld(f, c + 2);
        z[Jahr].text = feld(f, 26);
        z[Pruef].text = feld(f, 27);
        l.zeilen << z;
    }
    return l;
}

} // namespace Kursnoten
