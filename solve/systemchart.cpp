/*
 * A chart view that cannot be clicked or zoomed and draws the two lines of a linear system. The
 * constructor sets up a flat gradient background, two 2-pixel series in red and blue, and two
 * value axes whose labels use the parent screen's decimal separator. plot replaces each series
 * with its two points and fits both axes around them. The series and the axes are kept in members,
 * so plot depends on the constructor having created them.
 */
#include "systemchart.h"

#include "controls.h"
#include "screen.h"

#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace solve {

namespace {

QLineSeries *makeSeries(const char *name, const QColor &colour)
{
    // The series passes to the chart when the constructor adds it.
    auto *series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    return series;
}

// A locale whose numbers have `separator` as their decimal separator: the
// system's when it has, else one that has. No grouping, as in every number
// the program shows.
QLocale localeWithSeparator(QChar separator)
{
    // Example: when the system locale uses a point and the separator is ',', the Russian locale is
    // used; when the system uses a comma and the separator is '.', the C locale is used.
    QLocale locale = QLocale::system();
    if (locale.decimalPoint() != QString(separator))
        locale = separator == u',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    // Grouping is turned off after the choice, so it applies to whichever locale was picked.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

SystemChart::SystemChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundBrush(Qt::white);
    calc::keepFrameWhole(this);

    QChart *chart = this->chart();
    chart->setMargins(QMargins());
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 0, 1);
    // ObjectMode maps 0..1 onto the chart's own bounding box, so the gradient runs from the top
    // edge to the bottom edge whatever the chart's size.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(9, 205, 247));
    gradient.setColorAt(1, QColor(21, 218, 234));
    chart->setBackgroundBrush(gradient);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    Series1 = makeSeries("Series1", Qt::red);
    Series2 = makeSeries("Series2", Qt::blue);
    chart->addSeries(Series1);
    chart->addSeries(Series2);
    axisX = new QValueAxis;
    axisY = new QValueAxis;
    // The labels' numbers as "%g" writes them, but with the decimal separator
    // of the screen's own numbers ("2,5" under a Russian locale), not always
    // with a point. A localized format needs its precision written out.
    for (QValueAxis *axis : {axisX, axisY})
        axis->setLabelFormat(QStringLiteral("%.6g"));
    // The system's separator is used when the parent is not a calc::Screen; an empty decimal point
    // falls back to '.'.
    const QString system = QLocale::system().decimalPoint();
    QChar separator = system.isEmpty() ? QChar(u'.') : system.front();
    if (const auto *screen = qobject_cast<const calc::Screen *>(parent))
        separator = screen->context().decimalSeparator;
    chart->setLocale(localeWithSeparator(separator));
    // The axis labels follow the chart's locale only while localized numbers are on.
    chart->setLocalizeNumbers(true);
    // The axes are added to the chart before the series attach to them; both series were added
    // just above.
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QLineSeries *series : {Series1, Series2}) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
}

void SystemChart::plot(const std::array<QPointF, 2> &first, const std::array<QPointF, 2> &second)
{
    Series1->replace(QList<QPointF>(first.begin(), first.end()));
    Series2->replace(QList<QPointF>(second.begin(), second.end()));

    // The ranges cover all four points together, so both lines fit.
    const std::array<QPointF, 4> all{first[0], first[1], second[0], second[1]};
    const auto [left, right] =
        std::minmax_element(all.begin(), all.end(), [](QPointF p, QPointF q) { return p.x() < q.x(); });
    const auto [bottom, top] =
        std::minmax_element(all.begin(), all.end(), [](QPointF p, QPointF q) { return p.y() < q.y(); });
    axisX->setRange(left->x(), right->x());
    // X keeps the exact span of the points, while applyNiceNumbers can widen the Y range so that
    // its ticks fall on round values.
    axisY->setRange(bottom->y(), top->y());
    axisY->applyNiceNumbers();
}

}  // namespace solve
