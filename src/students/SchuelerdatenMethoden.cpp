// The student window's remaining methods: the change of a student's exam
// target, the copy of a level column, the remark templates file and the
// multiple-selection test.
#include "students/Schuelerdaten.h"

#include "controls/PictureCache.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "db/QueryError.h"
#include "grades/ZensurenFach.h"
#include "qualification/Pruefungen.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "students/NiveauZelle.h"
#include "students/Niveaukopie.h"
#include "students/Pruefungsziel.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {
void setzeText(QWidget *c, const QString &t)
{
    if (auto *f = qobject_cast<QLineEdit *>(c))
        f->setText(t);
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        b->setText(t);
}

// The canvas array of a stage of the level grid: "051" -> "An51", "101" -> "An01".
QString niveauSpalte(const QString &stufe)
{
    return QStringLiteral("An") + stufe.right(2);
}
} // namespace

void Schuelerdaten::PruefungEintrag(qint64 schNummer, const QString &ziel)
{
    namespace J = Jahrgaenge_Klassen;
    const QString klStufe = J::stufe.left(2);
    if (!Pruefungsziel::zulaessig(ziel, klStufe, J::StS) || !globalsModule::WaboDb)
        return;
    Database &db = *globalsModule::WaboDb;
    try {
        const QString vorher = Pruefungen::HoleAbschlZiel(schNummer);
        if (vorher == ziel)
            return;
        const int antwort = ::ui().ask(QStringLiteral("Soll das Abschlussziel für die Prüfungsteilnahme wirklich in '")
                                         + ziel + QStringLiteral("' geändert werden?"),
                                     {QStringLiteral("Ändern"), QStringLiteral("Abbruch")}, 1, 1);
        if (antwort != 0)
            return;
        Pruefungsziel::eintragen(db, {schNummer, ziel, vorher, klStufe, J::Jhrg, J::StS});

        // The first exam block: the subjects of the target now stored, the
        // rows of the new target.
        const auto jetzt = Pruefungsziel::block(db, schNummer, Pruefungen::HoleAbschlZiel(schNummer), klStufe, J::Jhrg);
        const auto neu = Pruefungsziel::block(db, schNummer, ziel, klStufe, J::Jhrg);
        for (int i = 0; i < 3; ++i) {
            const QString s = jetzt[i].fach;
            if (s.isEmpty()) {
                setzeText(findCtl(QStringLiteral("BBP"), i), QString());
                continue;
            }
            if (auto *m = qobject_cast<QAbstractButton *>(findCtl(QStringLiteral("muendlPr"), i)))
                m->setChecked(jetzt[i].muendl);
            const Pruefungsziel::Zeile &r = neu[i];
            if (r.gefunden && r.fach == s) {
                setzeText(findCtl(QStringLiteral("BBP"), i), s + QStringLiteral(": ") + Faechernamen::Fachname(s));
                setzeText(findCtl(QStringLiteral("Ps"), i), r.sNote);
                setzeText(findCtl(QStringLiteral("Pm"), i), r.mNote);
                setzeText(findCtl(QStringLiteral("PrG"), i), r.pfNote);
                setzeText(findCtl(QStringLiteral("vlJahr"), i), r.vlJahrNote);
                if (auto *a = qobject_cast<QComboBox *>(findCtl(QStringLiteral("Abschl1"))))
                    a->setCurrentIndex(a->findText(ziel));
                const QString ball = ziel == QLatin1String("ESA") ? QStringLiteral("Kugelgelb2.png")
                                     : J::StS                     ? QStringLiteral("Kugelgruen2.png")
                                                                  : QStringLiteral("Kugelblau2.png");
                if (auto *c = qobject_cast<QLabel *>(findCtl(QStringLiteral("Canvas2"))))
                    c->setPixmap(PictureCache::pixmap(ball));
            }
            setzeText(findCtl(QStringLiteral("UNote"), i),
                      Zensuren::HoleZusgefUNoteFach(static_cast<int>(schNummer), J::stufe, s));
            setzeText(findCtl(QStringLiteral("GNote"), i), Zensuren::HoleGNote(static_cast<int>(schNummer), J::stufe, s));
        }
    } catch (const QueryError &e) {
        ::ui().showMessage(e.message());
    }
}

void Schuelerdaten::Untitled()
{
    auto *von = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sem1")));
    auto *nach = qobject_cast<QToolButton *>(findCtl(QStringLiteral("Sem2")));
    if (!von || !nach)
        return;
    Niveaus::Niveauraster raster{};
    const QStringList &stufen = Niveaus::stufen();
    for (int c = 0; c < Niveaus::Spalten; ++c)
        for (int z = 0; z < Niveaus::Zeilen; ++z)
            if (auto *zelle = qobject_cast<NiveauZelle *>(findCtl(niveauSpalte(stufen.at(c)), z)))
                raster[z][c] = zelle->marker();
    if (!Niveaukopie::kopiere(raster, von->text(), nach->text()))
        return;
    const int ziel = Niveaus::spalteVon(nach->text());
    for (int z = 0; z < Niveaus::Zeilen; ++z)
        if (auto *zelle = qobject_cast<NiveauZelle *>(findCtl(niveauSpalte(nach->text()), z)))
            zelle->setMarker(raster[z][ziel]);
}

bool Schuelerdaten::multiAuswahl(const QTableWidget *liste)
{
    int gewaehlt = 0;
    for (int row = 0; row < liste->rowCount(); ++row)
        if (liste->selectionModel()->isRowSelected(row, QModelIndex()))
            ++gewaehlt;
    return gewaehlt > 1;
}

void Schuelerdaten::Bemlesen(const QString &datei, QComboBox *auswahl, Vermerkvorlagen::Tabelle &tabelle, int &anzahl)
{
    std::optional<Vermerkvorlagen::Auswahl> a;
    QString fehler;
    if (!Vermerkvorlagen::lesen(datei, Jahrgaenge_Klassen::KlStufe, tabelle, a, &fehler)) {
        ::ui().showMessage(fehler);
        return;
    }
    if (!a)
        return;
    if (auswahl) {
        auswahl->clear();
        auswahl->addItems(a->eintraege);
        auswahl->setCurrentIndex(a->gewaehlt);
    }
    anzahl = a->anzahl;
}

void Schuelerdaten::BemSpeichern(bool &fertig, int zeilen, const Vermerkvorlagen::Tabelle &tabelle)
{
    QString fehler;
    if (Vermerkvorlagen::schreiben(zeilen, tabelle, &fehler))
        fertig = true;
    else
        ::ui().showMessage(fehler);
}
