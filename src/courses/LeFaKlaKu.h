#pragma once
// The master data window "Lehrer - Fächer - Klassen -  Kurse": teachers,
// subjects, the classes of the working year group and its courses, one page
// each on the tab panel TabPanel1. The work itself is done by Lehrerdaten,
// Faecherdaten, Klassendaten and Stammdatenlisten; the handlers read the
// controls, call them and show their messages.

#include "controls/ControlRegistry.h"

#include <QList>
#include <QWidget>

#include <memory>

class QTableWidget;

namespace Kursdaten {
struct Form;
}

namespace Ui {
class LeFaKlaKu;
}

class LeFaKlaKu : public QWidget {
    Q_OBJECT
public:
    explicit LeFaKlaKu(QWidget *parent = nullptr);
    ~LeFaKlaKu() override;

    // The controls by name and index (ctl("Klass", 3)).
    const ControlRegistry &controls() const { return m_controls; }

    // The archive view of the teachers page.
    bool Archiv = false;

    // Frame.
    void Event_Open();
    void TabPanel1_Change(int page);
    void Ausg_Action();
    void AutoButton1_Action();
    bool CheckMandatoryFields(const QList<QWidget *> &controls, const QStringList &labels);
    // List numbers 1 to 7 of the print buttons.
    void PrintIt(int liste);

    // Teachers.
    void LehrerListUpdate();
    void LehrerList_Change();
    void LehrerKuerzel_TextChange();
    void LehrerEinfuegen_Action();
    void LehrerSpeichern_Action();
    void LehrerLoeschen_Action();
    void LehrerArchiv_Open();
    void LehrerArchiv_Action();
    void LehrerAendern_Action();
    void Lehrerexport_Action();
    void LehrerImport_Action();

    // Subjects.
    void FachlistUpdate();
    void ClearFach();
    void Fachwahl_Change();
    void FaecherList_Change();
    void FachKuerzel_TextChange();
    void FachNeu_Action();
    void FachSpeichern_Action();
    void FachLoeschen_Action();
    void del1_Action();
    void Fachexport_Action();
    void Fachimport_Action();

    // Classes.
    void KlasslistUpdate();
    void ClearKlass();
    void KlassenList_Change();
    void KlasNeu_Action();
    void KlasSpeichern_Action();
    void KlasLoesch_Action();
    void PushButton1_Action();
    void PushButton3_Action();
    void KlLesen_Action();
    void KlImport_Action();
    void Dru1323_Action();
    void Dru13231_Action();

    // Courses.
    void KursListUpdate();
    void KursUpdate();
    void ClearKursdata();
    void KursNeu_Action();
    void KuWahl_Change();
    void Kursart1_Action(const QString &caption);
    void Fachkurz1_Action(const QString &fach);
    void KursNr_TextChange();
    void Klass_Action(int index);
    void KursSpeichern_Action();
    void KursLoeschen_Action();
    void aendern11_Action();
    void Dru1322_Action();
    void Dru13221_Action();
    void NiveauSch_Action();
    void KlassSuch1_Action();
    void PopupKurs_Open();
    void PushButton4_Action();
    void Dru13222_Action();
    void stundpla_Action();

    // The help text behind an info icon (empty for another name).
    static QString hinweis(const QString &icon);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zeigen(const QStringList &meldungen);
    static QList<qint64> gewaehlteNummern(QTableWidget *list, QList<int> *zeilen = nullptr);
    static void zeilenEntfernen(QTableWidget *list, const QList<int> &zeilen);
    void fachzeileZeigen(bool zeigen);
    void menuesAufbauen();
    Kursdaten::Form kursForm() const;
    void klassenknopfSetzen(int index, bool gedrueckt);
    QList<qint64> kursNummernDerListe() const;

    std::unique_ptr<Ui::LeFaKlaKu> ui;
    ControlRegistry m_controls;
};
