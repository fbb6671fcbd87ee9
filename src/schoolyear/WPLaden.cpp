#include "schoolyear/WPLaden.h"

#include "ui_WPLaden.h"

#include "controls/AutoButton.h"
#include "controls/PictureCache.h"
#include "core/WindowToCenter.h"
#include "core/globalsModule.h"
#include "db/Database.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

WPLaden::WPLaden(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WPLaden>())
{
    m_ui->setupUi(this);
    setFixedSize(837, 482);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_controls.scan(this);

    // Pictures before the buttons first open.
    for (int i = 0; i <= 11; ++i) {
        if (auto *pfeil = m_controls.ctl<AutoButton>(QStringLiteral("Pfeil"), i))
            pfeil->setBackdrop(PictureCache::pixmap(QStringLiteral("r1.png")));
    }
    m_ui->Ausg->setBackdrop(PictureCache::pixmap(QStringLiteral("Exit.png")));
    m_ui->InfoKomp1111->setPixmap(PictureCache::pixmap(QStringLiteral("ArrowButtonOmin.png")));

    fuelleZielmenue(m_ui->Kursart1, true);
    for (QToolButton *b : {m_ui->Kursart2, m_ui->Kursart3, m_ui->Kursart4, m_ui->Kursart5, m_ui->Kursart6})
        fuelleZielmenue(b, false);
    for (int j = 1; j <= 6; ++j)
        fuelleZielmenue(m_controls.ctl<QToolButton>(QStringLiteral("WPBereich"), j), true);

    for (int i = 1; i <= 5; ++i) {
        auto *b = m_controls.ctl<QPushButton>(QStringLiteral("Blockung"), i);
        connect(b, &QPushButton::clicked, this, [this, i] { Blockung_Action(i); });
    }
    connect(m_ui->Ausg, &AutoButton::Action, this, &WPLaden::Ausg_Action);
    MenueListboxPopup::attachContextMenu(this);
    Event_Open();
}

WPLaden::~WPLaden() = default;

QStringList WPLaden::zielEintraege(bool mitKlassenunterricht, int wP)
{
    if (wP == 1)
        return {QStringLiteral("Wahlpflichtbereich")};
    QStringList out;
    for (int i = 1; i <= (mitKlassenunterricht ? 5 : 4); ++i)
        out << QStringLiteral("Wahlpflichtbereich %1").arg(i);
    if (mitKlassenunterricht)
        out << QStringLiteral("Klassenunterricht");
    return out;
}

void WPLaden::fuelleZielmenue(QToolButton *button, bool mitKlassenunterricht)
{
    if (!button)
        return;
    auto *menu = new QMenu(button);
    for (const QString &eintrag : zielEintraege(mitKlassenunterricht, Faechernamen::W_P)) {
        // The chosen entry becomes the caption; nothing else changes.
        connect(menu->addAction(eintrag), &QAction::triggered, button, [button, eintrag] { button->setText(eintrag); });
    }
    button->setMenu(menu);
}

void WPLaden::Event_Open()
{
    m_ui->JgBezeichnung->setText(Jahrgaenge_Klassen::Jhrg);
    m_ui->JgBezeichnung2->setText(Jahrgaenge_Klassen::stufe);
    Jahrgaenge_Klassen::stu = Jahrgaenge_Klassen::stufe.left(2);
    Faechernamen::JhrgFaecherNam = Jahrgaenge_Klassen::HoleJahrgFaecher(Jahrgaenge_Klassen::KlStufe);
    if (globalsModule::WaboDb) {
        RecordSet row = globalsModule::WaboDb->select(QStringLiteral("SELECT rowid, * FROM Jahrgaenge WHERE Jahrgang = ?"),
                                                      {Jahrgaenge_Klassen::Jhrg});
        if (row.isValid() && !row.eof()) {
            Faechernamen::Fachfolgen(&row);
            m_ui->WP_1->setPlainText(Faechernamen::Fachfolge[1]);
            if (Faechernamen::W_P == 0) {
                for (int i = 2; i <= 5; ++i)
                    m_controls.ctl<QPlainTextEdit>(QStringLiteral("WP"), i)->setPlainText(Faechernamen::Fachfolge[i]);
            }
        }
    }
    DateiverwaltungUa::WindowToCenter(this);
}

WPImport::Auswahl WPLaden::auswahl(int index) const
{
    WPImport::Auswahl a;
    a.index = index;
    a.wahlJahrgang = m_ui->JgBezeichnung1->text();
    const QCheckBox *boxes[] = {nullptr, m_ui->CheckBox1, m_ui->CheckBox2, m_ui->CheckBox3, m_ui->CheckBox4};
    for (int i = 1; i <= 4; ++i)
        a.block[i] = boxes[i]->isChecked();
    const QToolButton *ziele[] = {nullptr, m_ui->Kursart1, m_ui->Kursart2, m_ui->Kursart3,
                                  m_ui->Kursart4, m_ui->Kursart5, m_ui->Kursart6};
    for (int i = 1; i <= 6; ++i)
        a.kursart[i] = ziele[i]->text();
    for (int j = 1; j <= 6; ++j) {
        a.grossBlock[j] = m_controls.ctl<QCheckBox>(QStringLiteral("CheckBlock"), j)->isChecked();
        a.grossZiel[j] = m_controls.ctl<QToolButton>(QStringLiteral("WPBereich"), j)->text();
    }
    return a;
}

void WPLaden::Blockung_Action(int index)
{
    WPImport::ImportWP(auswahl(index), &BlockenDB);
}

void WPLaden::Ausg_Action()
{
    close();
}
