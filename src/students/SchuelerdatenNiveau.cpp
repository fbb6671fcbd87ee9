// The level page of the student window ("StS: Anforderungsniveaus"): the
// grid of markers and the page's buttons. Reading and writing are the plain
// functions of students/Niveaus; here the cells are mapped onto the grid.

#include "students/Schuelerdaten.h"

#include "control/Kontrollen.h"
#include "controls/Autolistbox.h"
#include "controls/PictureCache.h"
#include "core/Messages.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"
#include "students/NiveauZelle.h"
#include "students/Niveaus.h"
#include "students/SchuelerdatenRegeln.h"

#include "ui_SchuelerdatenSeite4.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace J = Jahrgaenge_Klassen;
using Niveaus::Marker;

namespace {

// Window coordinates of the cells: left edge of each stage column, top
// edge of each subject row.
constexpr int kLinks[Niveaus::Spalten] = {367, 401, 440, 474, 524, 558, 600, 634, 685, 719, 761, 795};
constexpr int kOben[Niveaus::Zeilen] = {99, 120, 141, 171, 194, 215, 244, 265, 287, 315, 336, 358};

QString spaltenname(int spalte)
{
    return QStringLiteral("An") + Niveaus::stufen().at(spalte).mid(1);
}

// Runs a function on a press on a canvas; the press is not claimed.
class Klick : public QObject {
public:
    Klick(QWidget *ziel, std::function<void()> f) : QObject(ziel), m_f(std::move(f)) { ziel->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            m_f();
        return false;
    }

private:
    std::function<void()> m_f;
};

// The page's info texts: an empty first line, a closing line ".".
QString infoText(const QStringList &zeilen)
{
    return (QStringList{QString()} + zeilen + QStringList{QStringLiteral(".")}).join(QLatin1Char('\n'));
}

} // namespace

void Schuelerdaten::baueNiveauseite(QWidget *seite)
{
    for (int c = 0; c < Niveaus::Spalten; ++c)
        for (int r = 0; r < Niveaus::Zeilen; ++r) {
            auto *zelle = new NiveauZelle(seite);
            zelle->setObjectName(spaltenname(c) + QLatin1Char('_') + QString::number(r));
            zelle->setGeometry(kLinks[c], kOben[r], 16, 16);
            connect(zelle, &NiveauZelle::MouseDown, this, [this](NiveauZelle *z) { An_MouseDown(z); });
        }
    const struct {
        QLabel *canvas;
        Marker marker;
    } legende[] = {{ui4->gelbe, Marker::Gelb},
                   {ui4->gelbe1, Marker::Blau},
                   {ui4->gelbe2, Marker::Rot},
                   {ui4->gelbe21, Marker::Rot},
                   {ui4->gelbe11, Marker::Blau}};
    for (const auto &l : legende)
        l.canvas->setPixmap(NiveauZelle::bildVon(l.marker));
    for (QLabel *info : {ui4->InfoNiv2, ui4->InfoNiv21})
        info->setPixmap(PictureCache::pixmap(QStringLiteral("InfominiRot2.png")));

    new Klick(ui4->InfoNiv2, [] {
        globalsModule::ShowMessage(infoText(
            {QStringLiteral("Das Niveau in den Fächern kann hier für einzelne Schüler eingegeben werden."),
             QStringLiteral("Sind viele Eingaben nötig, sollte 'Arbeitsfelder - Kurs <- Schülerniveau' benutzt"),
             QStringLiteral("werden."), QString(),
             QStringLiteral("DIe Eingaben werden nicht automatisch in die Noten der Schüler übernommen."),
             QStringLiteral("Sondern dazu muss nach dem Sichern die Übernahme in die Notendatei aufgerufen werden.")}));
    });
    new Klick(ui4->InfoNiv21, [] {
        globalsModule::ShowMessage(infoText(
            {QStringLiteral("Es wird das Niveau aus der Notendatei übernommen, wenn dieses dort bei eindeutigem "
                            "Kursniveau (K1 bzw. K2) eingetragen ist. "),
             QStringLiteral("Sonst werden E-Zensuren als erhöhtes Niveau und G-Zensuren als grundlegendes Niveau "
                            "angesehen.")}));
    });
    new Klick(ui4->InfoNiv211, [] {
        globalsModule::ShowMessage(infoText(
            {QStringLiteral("Das Niveau wird übertragen, ohne dass dieses schon in die Notendatei eingetragen wird "
                            "oder Kurszugehörigkeiten verändert werden. Bei K1- / K2-Kursen muss eine "
                            "Kursniveauänderung durch Kurswechsel vorgenommen werden, "),
             QStringLiteral("da das Notenniveau sonst bei einer Notenkontrolle wieder an das Niveau des Kurses "
                            "angepasst wird.")}));
    });
    new Klick(ui4->InfoNiv212, [] {
        globalsModule::ShowMessage(infoText(
            {QStringLiteral("Es werden die hier angezeigten Niveaus in die Notendatei des laufenden Halbjahres "
                            "übernommen. Bei Kursen mit eindeutigem Niveau (K1 bzw. K2) wird dieses Niveau "
                            "genommen.")}));
    });

    for (QToolButton *sem : {ui4->Sem1, ui4->Sem2}) {
        auto *menu = new QMenu(sem);
        sem->setMenu(menu);
        connect(menu, &QMenu::triggered, sem, [sem](QAction *a) { sem->setText(a->text()); });
    }
    connect(ui4->PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(ui4->PushButton5, &QPushButton::clicked, this, [this] { PushButton5_Action(); });
    connect(ui4->PushButton6, &QPushButton::clicked, this, [this] { PushButton6_Action(); });
    connect(ui4->PushButton7, &QPushButton::clicked, this, [this] { PushButton7_Action(); });
}

void Schuelerdaten::NiveauseiteOeffnen()
{
    for (QToolButton *sem : {ui4->Sem1, ui4->Sem2}) {
        sem->menu()->clear();
        sem->menu()->addAction(QString());
        for (const QString &s : Niveaus::stufen())
            sem->menu()->addAction(s);
    }
    for (QPushButton *b : {ui4->PushButton3, ui4->PushButton5, ui4->PushButton6, ui4->PushButton7})
        b->setEnabled(J::StS);
}

void Schuelerdaten::An_MouseDown(QWidget *zelle)
{
    if (auto *z = qobject_cast<NiveauZelle *>(zelle))
        z->setMarker(Niveaus::naechster(z->marker()));
}

namespace {

Niveaus::Niveauraster rasterAus(const Schuelerdaten &w)
{
    Niveaus::Niveauraster r{};
    for (int c = 0; c < Niveaus::Spalten; ++c)
        for (int z = 0; z < Niveaus::Zeilen; ++z)
            r[z][c] = w.ctl<NiveauZelle>(spaltenname(c), z)->marker();
    return r;
}

void zeigeRaster(Schuelerdaten &w, const Niveaus::Niveauraster &r)
{
    for (int c = 0; c < Niveaus::Spalten; ++c)
        for (int z = 0; z < Niveaus::Zeilen; ++z)
            w.ctl<NiveauZelle>(spaltenname(c), z)->setMarker(r[z][c]);
}

} // namespace

void Schuelerdaten::NiveauClear()
{
    zeigeRaster(*this, Niveaus::leer());
}

void Schuelerdaten::NiveauDaten()
{
    if (!globalsModule::WaboDb)
        return;
    Niveaus::Niveauraster r = rasterAus(*this);
    Niveaus::lade(*globalsModule::WaboDb, SchNumber, r);
    zeigeRaster(*this, r);
}

void Schuelerdaten::NiveauSpeichern()
{
    if (!globalsModule::WaboDb)
        return;
    Niveaus::speichere(*globalsModule::WaboDb, SchNumber, J::StS, rasterAus(*this));
}

void Schuelerdaten::PushButton5_Action()
{
    if (!globalsModule::WaboDb)
        return;
    if (Niveaus::uebertrage(*globalsModule::WaboDb, SchuelerdatenRegeln::gewaehlteNummern(SchuelerList),
                            ui4->Sem1->text(), ui4->Sem2->text())) {
        NiveauClear();
        NiveauDaten();
    }
}

void Schuelerdaten::PushButton6_Action()
{
    if (!globalsModule::WaboDb || !MenueListboxPopup::SchVorwahl(SchuelerList))
        return;
    Niveaus::holeAusNoten(*globalsModule::WaboDb, SchuelerdatenRegeln::gewaehlteNummern(SchuelerList), J::stufe);
    NiveauDaten();
}

void Schuelerdaten::PushButton7_Action()
{
    Kontrollen::KontrolleNotenNiveau();
}

void Schuelerdaten::PushButton3_Action()
{
    if (globalsModule::WaboDb && Niveaus::antragLoeschen(*globalsModule::WaboDb, J::Jhrg, J::stufe))
        NiveauDaten();
}
