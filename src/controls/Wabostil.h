#pragma once
// The program's style: the platform's own style with savings in drawing,
// each giving the pixels the style itself would give.
//
// - Under Fusion the groove of a scroll bar is drawn once per size, state
//   and colours and then copied; the slider and the arrows are drawn over
//   it as the style draws them. Qt's raster engine hands every blend of 96
//   or more pixel rows to the global thread pool and waits for it; the
//   gradient groove of a list's scroll bar is such a blend, and a list that
//   scrolls by a row at every step through its students repainted it at
//   every step: handing the work to the pool's threads and back cost more
//   than the drawing. Under other styles a tall scroll bar is drawn in
//   bands of at most `Bandhoehe` rows under a clip, so that every blend
//   stays on the window's thread.
// - Under Fusion the panel of a line edit (base, rounded outline, shadow) is
//   drawn once per size, state and colours and then copied: a window of
//   grade fields repaints dozens of them at every change of student, and
//   the antialiased outline was the dearest part of each. A field made
//   opaque (`deckend`) gets its panel on its base colour, as a field that
//   fills its background shows it, in one copy.
// - Under Fusion the shape of a tab that is not the chosen one (without its
//   text) is drawn once per size, state and colours and then copied.

#include <QPixmap>
#include <QProxyStyle>

#include <memory>

class Wabostil : public QProxyStyle {
public:
    // The base is a new instance of the application's present style (the
    // proxy owns its base).
    Wabostil();
    ~Wabostil() override;

    static constexpr int Bandhoehe = 90;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    // Makes a line edit opaque, so that a repaint of it does not repaint
    // what lies beneath: under this style (Fusion based) its panel is drawn
    // on its base colour; otherwise the field fills its background.
    static void deckend(QWidget *feld);

    // For the tests: how many pictures were drawn into the caches so far.
    int gezeichnet() const;

private:
    struct Vorrat;
    bool panelAusVorrat(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool rinneAusVorrat(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;
    bool reiterAusVorrat(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;

    bool m_fusion = false;
    std::unique_ptr<Vorrat> m_vorrat;
};
