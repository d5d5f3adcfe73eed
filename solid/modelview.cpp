#include "modelview.h"

#include "modelrenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <qdrawutil.h>

namespace solid {

// One OpenGL context off the screen, in which the panels draw their frames
// into a framebuffer and read them back as pictures. The panels that have
// drawn share it; it goes with the last of them.
class ModelRenderer
{
public:
    ModelRenderer()
    {
        m_context.setFormat(TModelPanel::surfaceFormat());
        if (!m_context.create())
            return;
        m_surface.setFormat(m_context.format());
        m_surface.create();
        // Without a working OpenGL (no GL integration, a broken driver) no
        // context can be made, or made current, or it draws nothing.
        if (!m_surface.isValid() || !m_context.makeCurrent(&m_surface))
            return;
        m_valid = m_context.functions()->glGetString(GL_VERSION) != nullptr;
        m_context.doneCurrent();
    }

    ~ModelRenderer()
    {
        // The framebuffer is deleted in its context.
        if (m_framebuffer && m_context.makeCurrent(&m_surface)) {
            m_framebuffer.reset();
            m_context.doneCurrent();
        }
    }

    // The one renderer of the panels; null where OpenGL does not work,
    // which is found out once.
    static std::shared_ptr<ModelRenderer> shared()
    {
        static std::weak_ptr<ModelRenderer> current;
        static bool unusable = false;
        if (auto renderer = current.lock())
            return renderer;
        if (unusable)
            return nullptr;
        auto renderer = std::make_shared<ModelRenderer>();
        if (!renderer->m_valid) {
            unusable = true;
            return nullptr;
        }
        current = renderer;
        return renderer;
    }

    // The frame drawn at `pixels`; a null picture when the context cannot be
    // made current.
    QImage render(const ModelFrame &frame, const QSize &pixels)
    {
        if (!m_context.makeCurrent(&m_surface))
            return {};
        if (!m_framebuffer || m_framebuffer->size() != pixels)
            m_framebuffer =
                std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::CombinedDepthStencil);
        m_framebuffer->bind();
        renderModelFrame(frame, pixels.width(), pixels.height());
        // The clear colour's alpha is 0: the picture is opaque all the same.
        QImage picture(pixels, QImage::Format_RGBX8888);
        m_context.functions()->glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                            picture.bits());
        m_framebuffer->release();
        m_context.doneCurrent();
        // OpenGL's rows run bottom to top.
        return picture.mirrored();
    }

private:
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    bool m_valid = false;
};

const QString TModelPanel::kNoOpenGL = QStringLiteral("Трёхмерная модель недоступна: OpenGL не работает");

TModelPanel::TModelPanel(QWidget *parent) : QWidget(parent) {}

TModelPanel::~TModelPanel() = default;

QSurfaceFormat TModelPanel::surfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(32);
    format.setStencilBufferSize(0);
    format.setSamples(0);
    return format;
}

bool TModelPanel::openGLUsable() { return ModelRenderer::shared() != nullptr; }

void TModelPanel::setCaption(const QString &caption)
{
    if (caption == m_caption && !m_frame && !m_unavailable)
        return;  // the face already shows it
    m_caption = caption;
    showFace();
}

void TModelPanel::showFace()
{
    m_frame.reset();
    m_unavailable = false;
    update();
}

void TModelPanel::drawModel(ModelFrame frame)
{
    if (!m_renderer)
        m_renderer = ModelRenderer::shared();
    if (!m_renderer) {
        m_unavailable = true;
        update();
        return;
    }
    m_frame = std::move(frame);
    m_drawnSize = QSize();
    update();
}

void TModelPanel::prepare(const ModelFrame &sample)
{
    if (m_renderer || m_unavailable)
        return;
    m_renderer = ModelRenderer::shared();
    if (m_renderer)
        m_renderer->render(sample, pixelSize());
}

QSize TModelPanel::pixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

const QImage &TModelPanel::picture()
{
    const QSize pixels = pixelSize();
    if (m_drawnSize != pixels) {
        m_picture = m_renderer->render(*m_frame, pixels);
        m_picture.setDevicePixelRatio(devicePixelRatioF());
        m_drawnSize = pixels;
        ++m_modelFrames;
    }
    return m_picture;
}

QImage TModelPanel::grabFramebuffer()
{
    if (m_frame)
        return picture();
    QImage face(pixelSize(), QImage::Format_RGB32);
    face.setDevicePixelRatio(devicePixelRatioF());
    paintFace(&face);
    return face;
}

void TModelPanel::paintEvent(QPaintEvent *)
{
    if (!m_frame) {
        paintFace(this);
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture());
}

void TModelPanel::paintFace(QPaintDevice *device)
{
    QPainter painter(device);
    painter.setFont(font());
    painter.fillRect(rect(), palette().window());
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, faceText());
}

TTrackBar::TTrackBar(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent)
{
    setRange(-100, 100);
    setValue(0);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::NoTicks);
}

void TTrackBar::setHint(const QString &hint)
{
    m_hint = hint;
    setToolTip(m_showHint ? m_hint : QString());
}

void TTrackBar::setShowHint(bool show)
{
    m_showHint = show;
    setToolTip(m_showHint ? m_hint : QString());
}

}  // namespace solid
