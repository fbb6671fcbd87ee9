#include "control/StatistikKontrolle.h"

#include "ui_StatistikKontrolle.h"

#include "control/Kontrollen.h"
#include "controls/ControlRegistry.h"
#include "controls/WindowRegistry.h"
#include "core/Druckeinstellungen.h"
#include "core/UserInteraction.h"
#include "printing/Druck.h"
#include "schoolyear/Faechernamen.h"
#include "schoolyear/Jahrgaenge_Klassen.h"
#include "schoolyear/Kurse.h"
#include "schoolyear/MenueListboxPopup.h"

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QMouseEvent>

namespace {

// The wait cursor while a check runs.
struct Warten {
    Warten() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Warten() { QApplication::restoreOverrideCursor(); }
};

// The number at the start of a text, cut towards zero; 0 when there is none.
int zahlAmAnfang(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?\\d+"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toInt() : 0;
}

} // namespace

StatistikKontrolle::StatistikKontrolle(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::StatistikKontrolle>())
{
    m_ui->setupUi(this);
    m_controls = new ControlRegistry(this);

    m_ui->check_Preview->Initialize(11, QStringLiteral("Vorschau"), false, qRgb(0, 0, 0), qRgb(0, 0, 255));
    m_ui->check_Preview->setValue(true);

    // The elective inputs follow the year group's elective flag once, at opening.
    const bool einBereich = Faechernamen::W_P == 1;
    m_ui->KursSchKontr11->setVisible(Faechernamen::W_P == 0);
    m_ui->StaticText261->setVisible(Faechernamen::W_P == 0);
    m_ui->StaticText1711->setVisible(Faechernamen::W_P == 0);
    for (int i = 1; i <= 5; ++i)
        if (QWidget *w = ctl(QStringLiteral("WP"), i))
            w->setVisible(!einBereich);
    m_ui->StaticText171->setVisible(einBereich);
    m_ui->PopupMenu2->setVisible(einBereich);
    m_ui->Vermerke31->installEventFilter(this);

    // Course list: the hidden first column holds the course number.
    QTableWidget *liste = m_ui->KurseList;
    liste->setColumnCount(4);
    liste->setHorizontalHeaderLabels({QString(), QStringLiteral("Art"), QStringLiteral("Kursname"),
                                      QStringLiteral("Lhr")});
    liste->verticalHeader()->hide();
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->setColumnWidth(1, 40);
    liste->setColumnWidth(2, 100);
    liste->setColumnHidden(0, true);

    connect(m_ui->KursKontr1, &QPushButton::clicked, this, [this] { grade(false); });
    connect(m_ui->KursKontr12, &QPushButton::clicked, this, [this] { grade(false); });
    connect(m_ui->NotenKontr, &QPushButton::clicked, this, [this] { grade(true); });
    connect(m_ui->KursKontr11, &QPushButton::clicked, this, [] {
        Warten w;
        Kontrollen::PruefdateiPruefen();
    });
    connect(m_ui->LehrerKontrolle1, &QPushButton::clicked, this, [] { Kontrollen::LehrerKontrolle1(); });
    connect(m_ui->KursSchKontr1, &QPushButton::clicked, this, [this] {
        QStringList befund;
        {
            Warten w;
            befund = Kontrollen::Klassenkurse();
        }
        Kontrollen::BefundDrucken(befund, QStringLiteral("Klasse"), m_ui->check_Preview->Value());
    });
    connect(m_ui->KursSchKontr11, &QPushButton::clicked, this, [this] {
        QStringList befund;
        {
            Warten w;
            befund = Kontrollen::Wahlpflichtkurse(gewaehlterBereich(), m_ui->PopupMenu2->currentText().toInt());
        }
        Kontrollen::BefundDrucken(befund, QStringLiteral("WP"), m_ui->check_Preview->Value());
    });
    connect(m_ui->KursKontr, &QPushButton::clicked, this, [this] {
        QList<qint64> kurse;
        for (int r = 0; r < m_ui->KurseList->rowCount(); ++r)
            if (QTableWidgetItem *it = m_ui->KurseList->item(r, 0))
                kurse << qint64(it->text().toDouble());
        Kontrollen::KursKontr(kurse);
    });
    connect(m_ui->SchKontr, &QPushButton::clicked, this, [this] {
        // The margins stay set for later printouts; this one does not use them.
        Druck::RaOb = zahlAmAnfang(m_ui->RandOben2->text());
        Druck::RaLi = zahlAmAnfang(m_ui->RandLinks2->text());
        Kontrollen::PruefeSchueler();
        const Kontrollen::Schuelerbefund befund = Kontrollen::Schuelerdaten();
        Druck::runPrintJob(
            [befund](Druck::GraphicsRef &g, int w, int h) { Kontrollen::DruckeSchuelerdaten(g, w, h, befund); },
            m_ui->check_Preview->Value());
    });
    connect(m_ui->SemLaden1, &QPushButton::clicked, this, [] { Kurse::KursSchuelerSpeichern(); });
    connect(m_ui->SemLaden11, &QPushButton::clicked, this, [] { Kurse::KursSchuelerEinfuegen(); });
    connect(m_ui->KuWahl, &QComboBox::currentIndexChanged, this, [this] { kurseFuellen(); });
    kurseFuellen();
}

StatistikKontrolle::~StatistikKontrolle()
{
    delete m_controls;
}

void StatistikKontrolle::registrieren()
{
    WindowRegistry::instance().registerWindow(
        QStringLiteral("StatistikKontrolle"), [] { return static_cast<QWidget *>(new StatistikKontrolle); },
        QStringLiteral("Kontrolle, Statistik, Im- und Export"));
}

QWidget *StatistikKontrolle::ctl(const QString &name, int index) const
{
    return m_controls->ctl(name, index);
}

void StatistikKontrolle::kurseFuellen()
{
    MenueListboxPopup::OrdneKurse(m_ui->KurseList, 3, std::max(0, m_ui->KuWahl->currentIndex()), false);
}

int StatistikKontrolle::gewaehlterBereich() const
{
    for (int i = 1; i <= 5; ++i)
        if (auto *b = qobject_cast<QRadioButton *>(ctl(QStringLiteral("WP"), i)); b && b->isChecked())
            return i;
    return 0;
}

bool StatistikKontrolle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Vermerke31 && event->type() == QEvent::MouseButtonPress) {
        ui().showMessage(QStringLiteral("\nErwartet wird vom Programm, dass jeder Schüler genau einen WP-Kurs im "
                                        "vorgewählten WP-Bereich hat.\n"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void StatistikKontrolle::grade(bool auchMitZensur)
{
    Warten w;
    Kontrollen::NotendateiPruefen(auchMitZensur);
    Kontrollen::PruefeEpoche(Jahrgaenge_Klassen::stufe);
}
