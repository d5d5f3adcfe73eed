// The frame of the seven solid screens: the measurement fields, the
// illustration, the volume, and the 3D model view that "3D-модель>>" reveals
// at the right of the window.
#pragma once

#include "designs.h"
#include "model.h"
#include "screen.h"
#include "modelview.h"

#include <QLineEdit>
#include <QPoint>
#include <QTimer>

#include <vector>

class QFrame;
class QMenu;

namespace solid {

class SolidScreen : public calc::Screen
{
    Q_OBJECT
public:
    // Client widths without and with the model panel.
    static constexpr int kNarrowWidth = 368;
    static constexpr int kWideWidth = 622;
    static constexpr int kRedrawInterval = 500;

    calc::TImage *Image1 = background();
    QLabel *Label1 = nullptr;
    calc::TImage *Image2 = nullptr;
    QComboBox *RzComboBox2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    calc::TAnswerLabel *Label4 = nullptr;
    QFrame *Panel2 = nullptr;
    TModelPanel *Panel1 = nullptr;
    TTrackBar *TrackBar1 = nullptr;
    TTrackBar *TrackBar2 = nullptr;
    TTrackBar *TrackBar3 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N3 = nullptr;
    QAction *N2 = nullptr;
    QAction *N4 = nullptr;

    // Whether the model panel is revealed.
    bool wide() const { return m_wide; }
    Colour modelColour() const { return m_colour; }

public slots:
    void Button1Click();
    void Button2Click();
    // The redraw of the model; does nothing while narrow or not showing.
    void Button3Click();
    void Timer1Timer();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void N3Click();
    void N2Click();
    void N4Click();
    void FormClose();

protected:
    // The screen of the solid whose design and layout are registered under `name`.
    SolidScreen(const char *name, const calc::Context &context);

    QString solutionTitle() const override { return QString::fromUtf8(m_design.heading); }
    QStringList solutionFormula() const override { return m_design.notation; }

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildModelView(const SolidDesign &design);

    QTimer *m_redrawTimer = nullptr;
    // Runs the redraw timer while the model is on the screen.
    void keepRedrawing();
    void setColour(QAction *item, Colour colour);

    Solid m_solid;
    const SolidDesign &m_design;
    std::vector<QLineEdit *> m_fields;
    bool m_wide = false;
    bool m_prepared = false;  // whether OpenGL was made ready for the model
    Colour m_colour = kBlue;
};

}  // namespace solid
