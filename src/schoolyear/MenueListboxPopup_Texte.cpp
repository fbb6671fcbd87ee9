// Competence-grid list and the text preview opener.
#include "schoolyear/MenueListboxPopup.h"

#include "controls/ControlRegistry.h"
#include "controls/WindowRegistry.h"
#include "core/DateiverwaltungUa.h"
#include "core/ProgramHome.h"
#include "core/UserInteraction.h"
#include "core/Jahrgangsart.h"
#include "core/globalsModule.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace MenueListboxPopup {

bool windowisopen = false;
bool windowisopen2 = false;

namespace {
const QString Standard = QStringLiteral("KompetenzenFueb.txt");
const QString IVKRaster = QStringLiteral("KompetenzIVK.txt");

bool passt(const QString &name, const QString &level)
{
    if (name.contains(level))
        return true;
    const int upto = name.size() - 4;
    for (int i = 0; i < upto; ++i) {
        if (name.at(i).isDigit())
            return false;
    }
    return true;
}

// Collects the names of the grids in `folder`; false when it is no folder.
bool sammle(const QString &folder)
{
    using DateiverwaltungUa::KompFiles;
    if (!QFileInfo(folder).isDir())
        return false;
    KompFiles.clear();
    bool standardGesehen = false;
    const QString level = QString::number(Jahrgaenge_Klassen::KlStufe);
    const QStringList items = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString &name : items) {
        if (!name.startsWith(QLatin1String("Komp"), Qt::CaseInsensitive))
            continue;
        bool qualifies;
        if (name.compare(Standard, Qt::CaseInsensitive) == 0) {
            qualifies = true;
            standardGesehen = true;
        } else {
            qualifies = passt(name, level);
        }
        if (!qualifies)
            continue;
        if (standardGesehen)
            KompFiles.prepend(name);
        else
            KompFiles.append(name);
    }
    return true;
}
} // namespace

void HoleFiles()
{
    DateiverwaltungUa::KompFolder = ProgramHome::file(QStringLiteral("Kompetenzraster"));
    sammle(DateiverwaltungUa::KompFolder);
}

void Kompetenzraster(QComboBox *popup)
{
    using namespace DateiverwaltungUa;
    popup->clear();
    KompFolder = ProgramHome::file(QStringLiteral("Kompetenzraster"));
    if (!QFileInfo::exists(KompFolder))
        KompFolder = ProgramHome::beside(QStringLiteral("Kompetenzraster"));
    if (!QFileInfo::exists(KompFolder)) {
        ui().showMessage(QStringLiteral(
            "Der Ordner 'Kompetenzraster' fehlt. Bitte diesen Ordner in den Programmordner kopieren."));
        return;
    }
    // The names come from the folder that was found, so that the pop-up
    // shows the grids of the folder it accepted.
    sammle(KompFolder);
    popup->addItems(KompFiles);
    const QString vorgabe = (globalsModule::IVKI || globalsModule::Basisklasse) ? IVKRaster : Standard;
    const int at = popup->findText(vorgabe, Qt::MatchFixedString);
    if (at >= 0)
        popup->setCurrentIndex(at);
    else if (popup->count() > 0)
        popup->setCurrentIndex(0);
}

void textfenster1(const QString &title, const QString &text, int width, int height, bool bemerkungen)
{
    WindowRegistry &registry = WindowRegistry::instance();
    QWidget *w = registry.window(QStringLiteral("Preview1"));
    const ControlRegistry controls(w);
    if (auto *area = controls.ctl<QPlainTextEdit>(QStringLiteral("TextArea1")))
        area->setPlainText(text);
    else if (auto *rich = controls.ctl<QTextEdit>(QStringLiteral("TextArea1")))
        rich->setPlainText(text);
    w->setWindowTitle(title);
    for (const char *name : {"Label3", "Label1", "Label2", "steuerz", "SchSpeichern"}) {
        if (QWidget *c = controls.ctl(QString::fromLatin1(name)))
            c->setVisible(bemerkungen);
    }
    w->resize(w->width(), height);
    w->resize(width, height);
    registry.open(QStringLiteral("Preview1"));
}

} // namespace MenueListboxPopup
