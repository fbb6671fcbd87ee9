#include "core/DateiverwaltungUa.h"


#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "core/Druckeinstellungen.h"
#include "db/SQLManagement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

#include <climits>
#include <cmath>

namespace DateiverwaltungUa {

QString DownloadPfad;
QString OrdnBausteinePfad;
QString OrdnBausteine;
QString Codierung;
QString DBPfad;
QString SicherungsPfad;
QString AnmOrdnerPfad;
QString AnmOrdner;
QStringList KompFiles;
QString KompFolder;
QList<directiveClass> gDirectives;

namespace {

const QString kPrefFile = QStringLiteral("Wabo.pref");
const QString kReadOnlyOnLoad =
    QStringLiteral("Die Datei Wabo.pref ist schreibgeschützt. Das Programm kann so nicht arbeiten.");
const QString kReadOnlyOnWrite = QStringLiteral(
    "Die Datei Wabo.pref oder der Programmordner sind schreibgeschützt! Bitte Schreibschutz entfernen.");

MenuCaptionSetter g_captionSetter;

void setCaption(const QString &item, const QString &caption)
{
    if (g_captionSetter)
        g_captionSetter(item, caption);
}

int prefInt(const QString &value)
{
    const double v = std::trunc(prefZahl(value));
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

QString penText(double w)
{
    return QString::number(w, 'g', QLocale::FloatingPointShortest);
}

// Signer index and absence threshold. Both below 10: the two digits one after
// the other, as ever. Otherwise both numbers with ";" between them, so that a
// threshold of 10 or more survives a save.
QString zeugnisText(int unterschr, int fehlAb)
{
    if (unterschr >= 0 && unterschr <= 9 && fehlAb >= 0 && fehlAb <= 9)
        return QString::number(unterschr) + QString::number(fehlAb);
    return QString::number(unterschr) + QLatin1Char(';') + QString::number(fehlAb);
}

void applyZeugnis(const QString &value)
{
    const QString v = value.trimmed();
    const qsizetype sep = v.indexOf(QLatin1Char(';'));
    if (sep >= 0) {
        Druck::Unterschr = prefInt(v.left(sep));
        Druck::FehlAb = prefInt(v.mid(sep + 1));
        return;
    }
    if (v.size() >= 1)
        Druck::Unterschr = prefInt(v.mid(0, 1));
    if (v.size() >= 2)
        Druck::FehlAb = prefInt(v.mid(1, 1));
}

void applyDirective(const directiveClass &d)
{
    const QString &key = d.name;
    const QString &v = d.text;
    if (key == QLatin1String("download")) {
        DownloadPfad = v;
    } else if (key == QLatin1String("pfadbau")) {
        OrdnBausteinePfad = v;
    } else if (key == QLatin1String("update")) {
        globalsModule::UpdateSuchen = v.trimmed().compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0;
    } else if (key == QLatin1String("beginn")) {
        globalsModule::Schuljahrbeg = v;
    } else if (key == QLatin1String("zeiten")) {
        globalsModule::zeiten = v;
    } else if (key == QLatin1String("code")) {
        Codierung = v;
    } else if (key == QLatin1String("anmordner")) {
        AnmOrdnerPfad = v;
    } else if (key == QLatin1String("db")) {
        DBPfad = v;
    } else if (key == QLatin1String("sichern")) {
        SicherungsPfad = v;
    } else if (key == QLatin1String("font")) {
        Druck::FontName = v;
        setCaption(QStringLiteral("SchriftFonts"), v);
    } else if (key == QLatin1String("size")) {
        Druck::FontSize = prefInt(v);
        setCaption(QStringLiteral("Fontgroesse"), QStringLiteral("Größe ") + QString::number(qint64(Druck::FontSize)));
    } else if (key == QLatin1String("penw")) {
        Druck::PenW = prefZahl(v);
        setCaption(QStringLiteral("Linienbreite"), QStringLiteral("Linienbreite ") + penText(Druck::PenW));
    } else if (key == QLatin1String("randoben")) {
        Druck::RaOb = prefInt(v);
    } else if (key == QLatin1String("randlinks")) {
        Druck::RaLi = prefInt(v);
    } else if (key == QLatin1String("randoben2")) {
        Druck::RaOb2 = prefInt(v);
    } else if (key == QLatin1String("randlinks2")) {
        Druck::RaLi2 = prefInt(v);
    } else if (key == QLatin1String("zeugnis")) {
        applyZeugnis(v);
    } else if (key == QLatin1String("updateserver")) {
        globalsModule::UpdateServer = v.trimmed();
    } else if (key == QLatin1String("partnerschule")) {
        globalsModule::Partnerschule = v.trimmed();
    } else if (key == QLatin1String("ohnestartfenstermarke")) {
        globalsModule::SchuleOhneStartfensterMarke = v.trimmed();
    } else if (key == QLatin1String("schulrecht")) {
        Druck::Schulrecht = v.trimmed();
    } else if (key == QLatin1String("ulvotraeger")) {
        Druck::UlvoTraeger = v.trimmed();
    } else if (key == QLatin1String("ulvozitat1")) {
        Druck::UlvoZitat1 = v.trimmed();
    } else if (key == QLatin1String("ulvozitat2")) {
        Druck::UlvoZitat2 = v.trimmed();
    } else if (key == QLatin1String("ulvozitat3")) {
        Druck::UlvoZitat3 = v.trimmed();
    } else if (key == QLatin1String("ulvoquelle")) {
        Druck::UlvoQuelle = v;
    } else if (key == QLatin1String("altdateischluessel")) {
        globalsModule::AltDateiSchluessel = v.trimmed();
    } else if (key == QLatin1String("austauschschluessel")) {
        if (!v.trimmed().isEmpty())
            setAustauschschluessel(v.trimmed().toUtf8());
    }
}

// Every setting at the value it has when the file does not name it.
void resetSettings()
{
    DownloadPfad.clear();
    OrdnBausteinePfad.clear();
    OrdnBausteine.clear();
    globalsModule::UpdateSuchen = false;
    globalsModule::Schuljahrbeg.clear();
    globalsModule::zeiten.clear();
    Codierung.clear();
    AnmOrdnerPfad.clear();
    DBPfad.clear();
    SicherungsPfad.clear();
    Druck::FontName = QStringLiteral("Arial");
    Druck::FontSize = 10;
    Druck::PenW = 0;
    Druck::RaOb = 0;
    Druck::RaLi = 0;
    Druck::RaOb2 = 0;
    Druck::RaLi2 = 0;
    Druck::Unterschr = 0;
    Druck::FehlAb = 0;
    globalsModule::UpdateServer = globalsModule::standardUpdateServer();
    globalsModule::Partnerschule = QStringLiteral("TARVEL");
    globalsModule::SchuleOhneStartfensterMarke = QStringLiteral("QMRV");
    globalsModule::AltDateiSchluessel = globalsModule::standardAltDateiSchluessel();
    Druck::zeugnistexteZuruecksetzen();
    setAustauschschluessel(standardAustauschschluessel());
}

} // namespace

void setMenuCaptionSetter(MenuCaptionSetter setter)
{
    g_captionSetter = std::move(setter);
}

double prefZahl(const QString &value)
{
    static const QRegularExpression number(QStringLiteral("^[ ]*([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))"));
    const QRegularExpressionMatch m = number.match(value);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    return std::isfinite(v) ? v : 0;
}

QString papierformatText(double widthPt, double heightPt)
{
    QString text = (heightPt > 1100 || widthPt > 1100) ? QStringLiteral("DIN A3") : QStringLiteral("DIN A4");
    if (heightPt < widthPt)
        text += QStringLiteral(", quer");
    return text;
}

bool extractDirectives(const QString &file)
{
    if (file.isEmpty())
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return true;   // an unreadable file holds no entries
    QString content = QString::fromUtf8(f.readAll());
    f.close();
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = content.split(lineEnd);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#'))) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            if (blank < 0)
                continue;
            gDirectives.append({line.mid(1, blank - 1).toLower(), line.mid(blank + 1)});
        } else if (!gDirectives.isEmpty()) {
            gDirectives.last().text += line;
        }
        // A continuation line before the first key line has nothing to extend.
    }
    return true;
}

void loadPrefs()
{
    resetSettings();
    const QString prefFile = ProgramHome::file(kPrefFile);
    const QFileInfo info(prefFile);
    bool unreadable = false;
    if (info.exists()) {
        if (!info.isWritable())
            ui().showMessage(kReadOnlyOnLoad);
        // A file that is there but cannot be read is not replaced by the
        // defaults: its settings would be lost without a word.
        QFile probe(prefFile);
        unreadable = !info.isFile() || !probe.open(QIODevice::ReadOnly);
        if (unreadable)
            ui().showMessage(QStringLiteral("Die Datei Wabo.pref kann nicht gelesen werden. Das Programm arbeitet "
                                            "mit den Standardeinstellungen; die Datei bleibt unverändert."));
        gDirectives.clear();
        if (extractDirectives(prefFile)) {
            for (const directiveClass &d : std::as_const(gDirectives))
                applyDirective(d);
        }
        if (!OrdnBausteinePfad.isEmpty() && QFileInfo(OrdnBausteinePfad).isDir())
            OrdnBausteine = QFileInfo(OrdnBausteinePfad).absoluteFilePath();
        else
            OrdnBausteinePfad.clear();
    }

    Druck::PrinterLoad();
    QPageLayout layout;
    if (!Druck::gThePrintSettings.isEmpty() && Druck::pageLayoutFromString(Druck::gThePrintSettings, &layout)) {
        const QRectF page = layout.fullRectPoints();
        setCaption(QStringLiteral("DruckPageSetup"), papierformatText(page.width(), page.height()));
    } else {
        setCaption(QStringLiteral("DruckPageSetup"), QStringLiteral("Seitenformat"));
        ui().showMessage(QStringLiteral("Bitte für die Druckvorschau Seitenformat und Zeichensatz wählen."));
    }

    if (DBPfad.isEmpty())
        DBPfad = QDir::toNativeSeparators(ProgramHome::file(QStringLiteral("Wabo.rbd")));
    // A database moved out of the old default home is found at its new place.
    const QString moved = ProgramHome::movedTo(QDir::fromNativeSeparators(SQLManagement::ConnectID::pathOf(DBPfad)));
    if (!moved.isEmpty())
        DBPfad = QStringLiteral("sqlite:") + QDir::toNativeSeparators(moved);

    if (!SicherungsPfad.isEmpty() && !QFileInfo(SicherungsPfad).isDir())
        SicherungsPfad.clear();
    if (SicherungsPfad.isEmpty()) {
        const QString folder = ProgramHome::beside(QStringLiteral("Sicherungskopien"));
        if (QDir().mkpath(folder))
            SicherungsPfad = QDir::toNativeSeparators(folder);
    }

    if (!unreadable)
        prefspeichern();
}

QStringList prefZeilen()
{
    // A line end inside a value would start a new line of its own (and could
    // pose as another key): values are written without line ends.
    auto line = [](const char *key, const QString &value) {
        QString v = value;
        v.remove(QLatin1Char('\r'));
        v.remove(QLatin1Char('\n'));
        return QLatin1Char('#') + QLatin1String(key) + QLatin1Char(' ') + v;
    };
    QStringList lines;
    lines << line("Download", DownloadPfad);
    if (!OrdnBausteine.isEmpty() && QFileInfo(OrdnBausteine).isDir())
        lines << line("PfadBau", QDir::toNativeSeparators(OrdnBausteine));
    lines << line("Update", globalsModule::UpdateSuchen ? QStringLiteral("ja") : QStringLiteral("nein"))
          << line("Beginn", globalsModule::Schuljahrbeg)
          << line("Zeiten", globalsModule::zeiten)
          << line("Code", Codierung)
          << line("AnmOrdner", AnmOrdnerPfad)
          << line("DB", DBPfad)
          << line("Sichern", SicherungsPfad)
          << line("Font", Druck::FontName)
          << line("Size", QString::number(qint64(std::trunc(Druck::FontSize))))
          << line("PenW", penText(Druck::PenW))
          << line("RandOben", QString::number(Druck::RaOb))
          << line("RandLinks", QString::number(Druck::RaLi))
          << line("RandOben2", QString::number(Druck::RaOb2))
          << line("RandLinks2", QString::number(Druck::RaLi2))
          << line("Zeugnis", zeugnisText(Druck::Unterschr, Druck::FehlAb));
    // School-specific settings only when they differ from their defaults.
    if (globalsModule::UpdateServer != globalsModule::standardUpdateServer())
        lines << line("UpdateServer", globalsModule::UpdateServer);
    if (globalsModule::Partnerschule != QLatin1String("TARVEL"))
        lines << line("Partnerschule", globalsModule::Partnerschule);
    if (globalsModule::SchuleOhneStartfensterMarke != QLatin1String("QMRV"))
        lines << line("OhneStartfensterMarke", globalsModule::SchuleOhneStartfensterMarke);
    const std::pair<const char *, QString> zeugnistexte[] = {
        {"Schulrecht", Druck::Schulrecht == Druck::standardSchulrecht() ? QString() : Druck::Schulrecht},
        {"UlvoTraeger", Druck::UlvoTraeger == Druck::standardUlvoTraeger() ? QString() : Druck::UlvoTraeger},
        {"UlvoZitat1", Druck::UlvoZitat1 == Druck::standardUlvoZitat(1) ? QString() : Druck::UlvoZitat1},
        {"UlvoZitat2", Druck::UlvoZitat2 == Druck::standardUlvoZitat(2) ? QString() : Druck::UlvoZitat2},
        {"UlvoZitat3", Druck::UlvoZitat3 == Druck::standardUlvoZitat(3) ? QString() : Druck::UlvoZitat3},
        {"UlvoQuelle", Druck::UlvoQuelle == Druck::standardUlvoQuelle() ? QString() : Druck::UlvoQuelle}};
    for (const auto &[name, wert] : zeugnistexte)
        if (!wert.isNull())
            lines << line(name, wert);
    // The file keys too; they are never shown or logged.
    if (globalsModule::AltDateiSchluessel != globalsModule::standardAltDateiSchluessel())
        lines << line("AltDateiSchluessel", globalsModule::AltDateiSchluessel);
    if (Austauschschluessel() != standardAustauschschluessel())
        lines << line("Austauschschluessel", QString::fromUtf8(Austauschschluessel()));
    return lines;
}

bool prefspeichern()
{
    const QString prefFile = ProgramHome::file(kPrefFile);
    const QFileInfo info(prefFile);
    const QFileInfo folder(ProgramHome::path());
    if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
        ui().showMessage(kReadOnlyOnWrite);
        return false;
    }
    QSaveFile f(prefFile);
    if (!f.open(QIODevice::WriteOnly)) {
        ui().showMessage(kReadOnlyOnWrite);
        return false;
    }
    for (const QString &l : prefZeilen())
        f.write((l + QLatin1Char('\n')).toUtf8());
    if (!f.commit()) {
        ui().showMessage(kReadOnlyOnWrite);
        return false;
    }
    if (!Druck::PrinterWrite()) {
        ui().showMessage(QStringLiteral("Die Datei PrinterMac.dat konnte nicht geschrieben werden."));
        return false;
    }
    return true;
}

QPoint rechterRand(const QSize &screen, const QSize &window)
{
    const int left = screen.width() - window.width();
    const int top = int(std::trunc((double(screen.height()) - double(window.height())) / 2.0));
    return QPoint(left, top);
}

void WindowToRight(QWidget *window)
{
    if (!window)
        return;
    const QScreen *main = QGuiApplication::primaryScreen();
    if (!main)
        return;
    const QRect screen = main->geometry();
    window->move(screen.topLeft() + rechterRand(screen.size(), window->frameGeometry().size()));
}

} // namespace DateiverwaltungUa
