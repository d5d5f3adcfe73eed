// The controls of the model view: the drawing area and the track bars.
#pragma once

#include "model.h"

#include <QImage>
#include <QSlider>
#include <QSurfaceFormat>
#include <QWidget>

#include <memory>
#include <optional>

namespace solid {

class ModelRenderer;

// The drawing area. It shows either the last model frame it was given or,
// until then and after every change of its caption, its plain face with the
// caption centred. A frame is drawn with OpenGL into a picture off the
// screen, and the picture is shown: the screen stays a plain window, and
// nothing of OpenGL is loaded before the first model is drawn. Where OpenGL
// does not work it shows kNoOpenGL on its face in place of a model.
class TModelPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    static const QString kNoOpenGL;

    explicit TModelPanel(QWidget *parent = nullptr);
    ~TModelPanel() override;

    QString caption() const { return m_caption; }
    // Shows the plain face with the new caption.
    void setCaption(const QString &caption);
    // Shows the plain face, dropping the last frame.
    void showFace();
    // Draws the frame at the next paint, from scratch, and keeps it until
    // the next frame or face.
    void drawModel(ModelFrame frame);
    // Makes ready, off the screen, what the first model needs: OpenGL
    // loaded, a context and a framebuffer of the panel's size, the sample
    // drawn once and thrown away. The panel shows what it showed. Nothing
    // where OpenGL does not work, or once a model was drawn.
    void prepare(const ModelFrame &sample);
    // Whether OpenGL is ready for the panel's models.
    bool prepared() const { return m_renderer != nullptr; }
    // Whether the model or the face is shown.
    bool showsModel() const { return m_frame.has_value(); }
    // How many model frames have been drawn since creation.
    int modelFrames() const { return m_modelFrames; }
    // The text on the face: the caption, or kNoOpenGL where a model was asked for.
    QString faceText() const { return m_unavailable ? kNoOpenGL : m_caption; }
    // What the panel shows, as an image in device pixels; a frame given and
    // not yet painted is drawn now.
    QImage grabFramebuffer();

    // Double-buffered RGBA, 24 colour bits, a depth buffer, no alpha or
    // stencil, in a compatibility context that keeps the fixed-function
    // pipeline.
    static QSurfaceFormat surfaceFormat();
    // Whether a context of that format can be made current here and draws;
    // found out once, when the first model is to be drawn or made ready.
    static bool openGLUsable();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFace(QPaintDevice *device);
    // The panel's size in device pixels.
    QSize pixelSize() const;
    // The frame as a picture of the panel's size in device pixels, drawn
    // again when a new frame was given or the size changed.
    const QImage &picture();

    std::shared_ptr<ModelRenderer> m_renderer;  // once a model was drawn
    QString m_caption;
    std::optional<ModelFrame> m_frame;
    QImage m_picture;            // the frame drawn
    QSize m_drawnSize;           // its size in device pixels; invalid until m_frame is drawn
    bool m_unavailable = false;  // a model was asked for without OpenGL
    int m_modelFrames = 0;
};

// A track bar whose hint is shown as its tooltip only when asked to.
class TTrackBar : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint)
public:
    TTrackBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show);

private:
    QString m_hint;
    bool m_showHint = false;
};

}  // namespace solid
