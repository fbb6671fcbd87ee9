#include "controls/Wabostil.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <array>
#include <cstring>

namespace {

QStyle *basisstil()
{
    const QStyle *jetzt = QApplication::style();
    return jetzt ? QStyleFactory::create(jetzt->name()) : nullptr;
}

// What a cached picture depends on: its kind, size and scale, the option's
// state and frame values, and the colours a style draws such parts with.
struct Schluessel {
    int art = 0;
    int breite = 0, hoehe = 0, dpr = 0;
    int zustand = 0, linie = 0, mittellinie = 0, merkmale = 0, form = 0, richtung = 0;
    std::array<QRgb, 12> farben{};

    bool operator==(const Schluessel &o) const { return std::memcmp(this, &o, sizeof(Schluessel)) == 0; }
};

size_t qHash(const Schluessel &s, size_t seed = 0)
{
    return qHashBits(&s, sizeof(Schluessel), seed);
}

Schluessel schluessel(int art, const QStyleOption &o, qreal dpr)
{
    Schluessel s;
    std::memset(&s, 0, sizeof(s));   // padding too, for the byte compare and hash
    s.art = art;
    s.breite = o.rect.width();
    s.hoehe = o.rect.height();
    s.dpr = qRound(dpr * 100);
    s.zustand = int(o.state);
    s.richtung = int(o.direction);
    const QPalette::ColorRole rollen[12] = {QPalette::Base,   QPalette::Window, QPalette::Highlight, QPalette::WindowText,
                                            QPalette::Button, QPalette::Light,  QPalette::Dark,      QPalette::Mid,
                                            QPalette::Shadow, QPalette::Text,   QPalette::Midlight,  QPalette::ButtonText};
    for (int i = 0; i < 12; ++i)
        s.farben[i] = o.palette.color(rollen[i]).rgba();
    return s;
}

// Copies give the drawn pixels only on a raster device (a printer or PDF
// gets the style's own drawing), at whole-pixel offsets, full opacity and
// plain blending.
bool kopierbar(const QPainter *p)
{
    if (!p || !p->device() || !p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform &t = p->worldTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == qRound(t.dx()) && t.dy() == qRound(t.dy())
        && p->opacity() >= 1.0 && p->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// A line edit made opaque (`Wabostil::deckend`): its panel stands on its
// base colour.
bool deckendesFeld(const QWidget *widget)
{
    return widget && widget->testAttribute(Qt::WA_OpaquePaintEvent) && !widget->autoFillBackground()
        && qobject_cast<const QLineEdit *>(widget);
}

// The caches hold few entries (sizes × states × colours of the fields);
// should the windows produce many more, they start afresh.
constexpr int MaxBilder = 512;

} // namespace

struct Wabostil::Vorrat {
    QHash<Schluessel, QPixmap> bilder;
    int gezeichnet = 0;

    // The cached picture for `s`, drawn by `zeichnen` into a transparent
    // picture of the option's size when missing.
    // `grund`: an opaque colour under the drawing makes a picture without
    // transparency, which is copied, not blended.
    template <typename F>
    const QPixmap &bild(const Schluessel &s, QSize groesse, qreal dpr, F zeichnen, QColor grund = Qt::transparent)
    {
        auto it = bilder.constFind(s);
        if (it != bilder.constEnd())
            return *it;
        if (bilder.size() >= MaxBilder)
            bilder.clear();
        QPixmap pm(groesse * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(grund);
        QPainter p(&pm);
        zeichnen(p);
        p.end();
        ++gezeichnet;
        return *bilder.insert(s, pm);
    }
};

Wabostil::Wabostil()
    : QProxyStyle(basisstil()), m_vorrat(std::make_unique<Vorrat>())
{
    m_fusion = baseStyle() && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

Wabostil::~Wabostil() = default;

int Wabostil::gezeichnet() const
{
    return m_vorrat->gezeichnet;
}

void Wabostil::deckend(QWidget *feld)
{
    if (!feld)
        return;
    const auto *stil = dynamic_cast<const Wabostil *>(feld->style());
    if (stil && stil->m_fusion) {
        feld->setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        feld->setAutoFillBackground(true);
    }
}

void Wabostil::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (element == PE_PanelLineEdit && m_fusion) {
        if (panelAusVorrat(option, painter, widget))
            return;
        if (deckendesFeld(widget) && option && painter)
            painter->fillRect(option->rect, option->palette.base());
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Wabostil::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const
{
    if (element == CE_TabBarTabShape && m_fusion && reiterAusVorrat(option, painter, widget))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool Wabostil::reiterAusVorrat(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *reiter = qstyleoption_cast<const QStyleOptionTab *>(option);
    // The chosen tab is drawn by the style: it reaches down into the page.
    if (!reiter || !kopierbar(painter) || reiter->rect.isEmpty() || (reiter->state & State_Selected)
        || reiter->rect.width() * reiter->rect.height() > 64 * 1024)
        return false;
    // The style may draw a little beyond the tab (over the base line).
    constexpr int Rand = 4;
    const qreal dpr = painter->device()->devicePixelRatioF();
    Schluessel s = schluessel(3, *reiter, dpr);
    s.form = int(reiter->shape);
    s.linie = int(reiter->position) | int(reiter->selectedPosition) << 4 | int(reiter->cornerWidgets) << 8
        | int(reiter->features) << 12 | (reiter->documentMode ? 1 << 16 : 0);
    s.mittellinie = reiter->row;
    const QSize groesse = reiter->rect.size() + QSize(2 * Rand, 2 * Rand);
    const QPixmap &pm = m_vorrat->bild(s, groesse, dpr, [&](QPainter &p) {
        QStyleOptionTab o(*reiter);
        o.rect = QRect(QPoint(Rand, Rand), reiter->rect.size());
        QProxyStyle::drawControl(CE_TabBarTabShape, &o, &p, widget);
    });
    painter->drawPixmap(reiter->rect.topLeft() - QPoint(Rand, Rand), pm);
    return true;
}

bool Wabostil::panelAusVorrat(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *rahmen = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!rahmen || !kopierbar(painter) || rahmen->palette.base().style() != Qt::SolidPattern)
        return false;
    const bool deckend = deckendesFeld(widget);
    const QSize groesse = rahmen->rect.size();
    if (groesse.isEmpty() || groesse.width() * groesse.height() > 64 * 1024)
        return false;
    const qreal dpr = painter->device()->devicePixelRatioF();
    Schluessel s = schluessel(1, *rahmen, dpr);
    s.linie = rahmen->lineWidth;
    s.mittellinie = rahmen->midLineWidth;
    s.merkmale = int(rahmen->features);
    s.form = int(rahmen->frameShape);
    s.richtung |= deckend ? 1 << 8 : 0;
    const QColor base = rahmen->palette.base().color();
    const QPixmap &pm = m_vorrat->bild(
        s, groesse, dpr,
        [&](QPainter &p) {
            QStyleOptionFrame o(*rahmen);
            o.rect = QRect(QPoint(0, 0), groesse);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &o, &p, widget);
        },
        deckend && base.alpha() == 255 ? base : QColor(Qt::transparent));
    painter->drawPixmap(rahmen->rect.topLeft(), pm);
    return true;
}

bool Wabostil::rinneAusVorrat(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *balken = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!balken || !kopierbar(painter) || !(balken->subControls & SC_ScrollBarGroove)
        || proxy()->styleHint(SH_ScrollBar_Transient, option, widget))
        return false;
    const qreal dpr = painter->device()->devicePixelRatioF();
    Schluessel s = schluessel(2, *balken, dpr);
    s.form = int(balken->orientation);
    s.merkmale = int(balken->activeSubControls);
    const QPixmap &pm = m_vorrat->bild(s, balken->rect.size(), dpr, [&](QPainter &p) {
        QStyleOptionSlider o(*balken);
        o.rect = QRect(QPoint(0, 0), balken->rect.size());
        o.subControls = SC_ScrollBarGroove;
        QProxyStyle::drawComplexControl(CC_ScrollBar, &o, &p, widget);
    });
    // The copy too goes in bands: under a clip region it is a blend of spans.
    const QRect r = balken->rect;
    for (int y = 0; y < r.height(); y += Bandhoehe) {
        const int h = qMin(Bandhoehe, r.height() - y);
        painter->drawPixmap(QRect(r.left(), r.top() + y, r.width(), h), pm,
                            QRectF(0, y * dpr, r.width() * dpr, h * dpr));
    }
    QStyleOptionSlider rest(*balken);
    rest.subControls &= ~SC_ScrollBarGroove;
    QProxyStyle::drawComplexControl(CC_ScrollBar, &rest, painter, widget);
    return true;
}

void Wabostil::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                  const QWidget *widget) const
{
    // Scroll bars are drawn at their own origin, as a scroll bar paints itself.
    const QRect r = option ? option->rect : QRect();
    if (control != CC_ScrollBar || !painter || r.height() <= Bandhoehe || !r.topLeft().isNull()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (m_fusion && rinneAusVorrat(option, painter, widget))
        return;
    for (int y = r.top(); y <= r.bottom(); y += Bandhoehe) {
        painter->save();
        painter->setClipRect(QRect(r.left(), y, r.width(), qMin(Bandhoehe, r.bottom() + 1 - y)), Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
}
