/*
 * Builds the screen of one solid from the design and layout registered under its name: a caption
 * and an edit for each measurement, the illustration, the rounding list, "Рассчитать" for the
 * volume, and a hidden side panel with the model panel, three track bars and a colour menu.
 * Button2Click reads the fields in order and passes them to calc::computePositive with volume().
 * Button3Click is the model redraw; the timer and the track bars reach it only in designs without
 * coneModelView. The redraw timer runs only while the panel is revealed and the window is showing.
 * OpenGL is made ready once, after the window's first exposure.
 */
#include "solidscreen.h"

#include "access.h"
#include "illustrations.h"
#include "positivity.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace solid {

namespace {

constexpr int kFieldWidth = 145;
constexpr int kFieldHeight = 21;
constexpr int kCaptionLineHeight = 15;

}  // namespace

// m_design keeps a reference to the registered design, so that design must outlive the screen.
SolidScreen::SolidScreen(const char *name, const calc::Context &context)
    : Screen({QString::fromUtf8(solid::design(name).caption), solid::layout(name).clientSize,
              solid::layout(name).position},
             context),
      m_solid(solid::design(name).solid), m_design(solid::design(name))
{
    const SolidDesign &design = solid::design(name);
    const SolidLayout &layout = solid::layout(name);
    setObjectName(QLatin1String(design.objectName));

    Label1 = addLabel("Label1", QString::fromUtf8(design.heading), QRect(0, 8, kNarrowWidth, 20));
    Label1->setFont(calc::arial(13));
    Label1->setAlignment(Qt::AlignCenter);

    // layout.fields is indexed by the design's field index, so the layout needs at least as many
    // places as the design has fields.
    for (std::size_t k = 0; k < design.fields.size(); ++k) {
        const Measurement &f = design.fields[k];
        const FieldPlace &place = layout.fields[k];
        // The caption is centred on its edit. With captionLines 2 the height is 30, so its top is
        // y + 10 − 15 = y − 5. Its width ends 3 pixels before the edit.
        const int height = kCaptionLineHeight * place.captionLines;
        QLabel *caption =
            addLabel(f.labelName, QString::fromUtf8(f.caption),
                     QRect(5, place.position.y() + kFieldHeight / 2 - height / 2, place.position.x() - 8, height));
        caption->setFont(calc::arial(13));
        m_fields.push_back(addEdit(f.editName, QRect(place.position, QSize(kFieldWidth, kFieldHeight))));
    }
    // design.fields must not be empty.
    m_fields.front()->setFocus();  // typing starts in the first field

    const BottomLayout &b = layout.bottom;
    Image2 = new calc::TImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(QRect(b.image, QSize(105, 105)));
    Image2->setStretch(false);

    QLabel *roundingCaption =
        addLabel(b.roundingCaptionName, QStringLiteral("Округлить до:"),
                 QRect(b.roundingCaption, QSize(b.roundingList.x() - b.roundingCaption.x() - 2, 16)));
    roundingCaption->setWordWrap(false);
    RzComboBox2 = calc::makeRoundingList(this, QStringLiteral("RzComboBox2"));
    RzComboBox2->setGeometry(QRect(b.roundingList, QSize(kFieldWidth, kFieldHeight)));
    // The caption stretches to 2 pixels short of the narrow client width.
    QLabel *afterCaption = addLabel(b.afterCaptionName, QStringLiteral("нулей после запятой"),
                                    QRect(b.afterCaption, QSize(kNarrowWidth - b.afterCaption.x() - 2, 16)));
    afterCaption->setWordWrap(false);

    Button2 = addButton("Button2", QStringLiteral("Рассчитать"), QRect(120, b.buttonsY, 75, 25));
    addEnterItem(Button2);
    Label4 = addAnswerLabel(QStringLiteral("Ответ:"), QRect(16, b.answerY, kNarrowWidth - 24, 24), 16);

    Button1 = new QPushButton(QStringLiteral("3D-модель>>"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(280, b.buttonsY, 75, 25);
    Button3 = new QPushButton(QStringLiteral("Button3"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(280, b.buttonsY + 28, 75, 25);
    Button3->hide();

    buildModelView(design);

    connect(Button1, &QPushButton::clicked, this, &SolidScreen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SolidScreen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &SolidScreen::Button3Click);
    connect(N3, &QAction::triggered, this, &SolidScreen::N3Click);
    connect(N2, &QAction::triggered, this, &SolidScreen::N2Click);
    connect(N4, &QAction::triggered, this, &SolidScreen::N4Click);
    // Only these designs redraw on slider moves and timer ticks; with coneModelView the bars move
    // without a redraw and the timer has no receiver.
    if (!design.coneModelView) {
        connect(TrackBar1, &QSlider::valueChanged, this, &SolidScreen::TrackBar1Change);
        connect(TrackBar2, &QSlider::valueChanged, this, &SolidScreen::TrackBar2Change);
        connect(TrackBar3, &QSlider::valueChanged, this, &SolidScreen::TrackBar3Change);
        connect(m_redrawTimer, &QTimer::timeout, this, &SolidScreen::Timer1Timer);
    }
}

// Called on show, hide, window state change and width toggle, so the timer follows every change of
// visibility.
void SolidScreen::keepRedrawing()
{
    // The model is redrawn only while it is on the screen: a hidden or
    // narrow screen has nothing to redraw, and the program at rest wakes
    // for nothing.
    if (m_wide && isVisible() && !isMinimized())
        m_redrawTimer->start(kRedrawInterval);
    else
        m_redrawTimer->stop();
}

// Panel2 starts at x = 368 and is 249 wide, so it ends at 617, inside the 622-pixel wide client
// area.
void SolidScreen::buildModelView(const SolidDesign &design)
{
    // The model panel lies right of the narrow client area; it is shown only
    // while the window is wide, so a narrow screen makes no GL surface.
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Box | QFrame::Sunken);  // lowered outside, raised inside
    Panel2->setGeometry(kNarrowWidth, 16, 249, 233);
    Panel2->setAutoFillBackground(true);
    Panel2->hide();

    Panel1 = new TModelPanel(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(29, 8, 210, 170);
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);

    TrackBar1 = new TTrackBar(Qt::Horizontal, Panel2);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(8, 184, 233, 17);
    TrackBar1->setHint(QStringLiteral("Ось X"));
    // The X bar shows its tooltip only in cone designs, the Z bar always. The Y bar keeps
    // TTrackBar's default and never shows one.
    TrackBar1->setShowHint(design.coneModelView);

    TrackBar2 = new TTrackBar(Qt::Horizontal, Panel2);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setGeometry(8, 208, 233, 17);
    TrackBar2->setHint(QStringLiteral("Ось Z"));
    TrackBar2->setShowHint(true);

    // Vertical, minimum at the top: moving the thumb up lowers the value.
    TrackBar3 = new TTrackBar(Qt::Vertical, Panel2);
    TrackBar3->setObjectName(QStringLiteral("TrackBar3"));
    TrackBar3->setGeometry(8, 8, design.coneModelView ? 14 : 17, 169);
    TrackBar3->setInvertedAppearance(true);
    TrackBar3->setInvertedControls(true);
    TrackBar3->setHint(QStringLiteral("Ось Y"));
    // No caption stands beside the track bars: each is named by its axis.
    for (TTrackBar *bar : {TrackBar1, TrackBar2, TrackBar3})
        calc::setSpokenName(bar, bar->hint());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto *colours = new QActionGroup(PopupMenu1);
    colours->setExclusive(true);
    // Each colour item joins the exclusive group, so checking one unchecks the others. N3 (blue)
    // starts checked, matching m_colour's default.
    const auto addColour = [&](const char *name, const QString &text, bool checked) {
        QAction *item = PopupMenu1->addAction(text);
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        item->setChecked(checked);
        colours->addAction(item);
        return item;
    };
    N3 = addColour("N3", QStringLiteral("Синий"), true);
    N2 = addColour("N2", QStringLiteral("Красный"), false);
    N4 = addColour("N4", QStringLiteral("Зелёный"), false);
    // The menu opens at the clicked point of the model panel, mapped to screen coordinates.
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Panel1->mapToGlobal(pos)); });

    m_redrawTimer = new QTimer(this);
    m_redrawTimer->setObjectName(QLatin1String(design.coneModelView ? "Timer2" : "Timer1"));
    m_redrawTimer->setInterval(kRedrawInterval);
}

void SolidScreen::Button1Click()
{
    // Toggles between 368 and 622 pixels of client width. Revealing the panel does not draw; the
    // next timer tick or slider move does.
    m_wide = !m_wide;
    setFixedWidth(m_wide ? kWideWidth : kNarrowWidth);
    if (!m_wide)
        Panel1->showFace();  // widening again shows the face until the next redraw
    Panel2->setVisible(m_wide);
    keepRedrawing();
}

void SolidScreen::Button2Click()
{
    // Each field contributes its text, a real-number kind and its object name. The raw texts are
    // also kept for the solution steps.
    std::vector<calc::InputText> inputs;
    QStringList typed;
    for (const QLineEdit *edit : m_fields) {
        inputs.push_back({edit->text(), calc::InputKind::Real, edit->objectName()});
        typed << edit->text();
    }
    const QChar separator = this->separator();
    // The values reach volume() in field order, which must match measurementCount(m_solid). The
    // steps lambda captures locals by reference, so it must run within this call.
    showOutcome(calc::computePositive(
        inputs, RzComboBox2->currentText(), [this](const std::vector<double> &v) { return volume(m_solid, v); },
        {calc::kInvalidValue, calc::kInvalidValue}, separator,
        [&](const std::vector<double> &values, double result) {
            // Designs without a steps function give an empty list.
            return m_design.steps ? m_design.steps({typed, values, result, separator}) : QStringList();
        }));
}

void SolidScreen::Button3Click()
{
    // Same condition as keepRedrawing, so a stray tick or slider move while narrow, hidden or
    // minimised draws nothing.
    if (!m_wide || !isVisible() || isMinimized())
        return;
    std::vector<QString> texts;
    for (const QLineEdit *edit : m_fields)
        texts.push_back(edit->text());
    const auto dimensions = modelDimensions(texts);
    // Invalid dimensions replace the model with the panel's face showing the invalid-value
    // caption, since setCaption drops the frame.
    if (!dimensions) {
        Panel1->setCaption(calc::kInvalidValue);
        return;
    }
    // Each slider value lies in −100..100 and becomes a component of the model's translation.
    Panel1->drawModel({m_colour, modelGeometry(m_solid, *dimensions),
                       modelTranslation(TrackBar1->value(), TrackBar2->value(), TrackBar3->value())});
}

void SolidScreen::Timer1Timer() { Button3Click(); }

void SolidScreen::TrackBar1Change() { Button3->click(); }
void SolidScreen::TrackBar2Change() { Button3->click(); }
void SolidScreen::TrackBar3Change() { Button3->click(); }

// Clicking an item checks it and unchecks the rest; the new colour appears at the next redraw.
void SolidScreen::setColour(QAction *item, Colour colour)
{
    for (QAction *each : {N3, N2, N4})
        each->setChecked(each == item);
    m_colour = colour;
}

void SolidScreen::N3Click() { setColour(N3, kBlue); }
void SolidScreen::N2Click() { setColour(N2, kRed); }
void SolidScreen::N4Click() { setColour(N4, kGreen); }

// Clicking Button1 while wide narrows the window and resets the panel to its face, so a reopened
// screen starts narrow.
void SolidScreen::FormClose()
{
    if (m_wide)
        Button1->click();
}

// The image is made only while none is set, at the window's device pixel ratio.
void SolidScreen::showEvent(QShowEvent *event)
{
    // The illustration is drawn when the screen is first shown, not at start-up.
    if (Image2->picture().isNull())
        Image2->setPicture(illustration(m_solid, devicePixelRatioF()));
    // The base show runs first, so isVisible() is true when keepRedrawing checks it.
    Screen::showEvent(event);
    keepRedrawing();
    // OpenGL is made ready for the model once the screen is first on the
    // display, while the user reads it and types.
    if (QWindow *window = windowHandle(); window && !m_prepared) {
        // Set as soon as the filter is installed, so later shows install no second filter.
        m_prepared = true;
        window->installEventFilter(this);
    }
}

bool SolidScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The filter removes itself at the first real exposure; the single-shot timer defers the work
    // until that expose has been handled.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // After the expose, which paints the screen's first frame.
        QTimer::singleShot(0, this, [this] {
            // The sample uses 10 for every dimension and no translation; prepare does nothing if
            // the panel already has a renderer or found OpenGL unavailable.
            const std::vector<int> sample(m_fields.size(), 10);
            Panel1->prepare({m_colour, modelGeometry(m_solid, sample), modelTranslation(0, 0, 0)});
        });
    }
    return Screen::eventFilter(watched, event);
}

void SolidScreen::hideEvent(QHideEvent *event)
{
    Screen::hideEvent(event);
    // The timer is stopped after the base hide, when isVisible() is already false.
    keepRedrawing();
}

void SolidScreen::changeEvent(QEvent *event)
{
    Screen::changeEvent(event);
    // Minimising or restoring changes isMinimized(), which keepRedrawing reads.
    if (event->type() == QEvent::WindowStateChange)
        keepRedrawing();
}

void SolidScreen::closeEvent(QCloseEvent *event)
{
    // The window is narrowed before the base class handles the close.
    FormClose();
    Screen::closeEvent(event);
}

}  // namespace solid
