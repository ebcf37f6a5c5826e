#pragma once
// One label's drawing kept as the painter calls that made it, so the scene
// can be drawn on the GUI thread and the pixels painted on any thread.

#include <QPaintDevice>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class LabelDrawingEngine;

// The calls kept by a LabelRecorder. Playing them on a painter in the
// recorder's starting state paints what painting directly would have: the
// same calls, in the same order, with the same painter state. A value;
// copies share the calls, which nothing changes once recorded.
class LabelDrawing
{
public:
    // False when something was drawn that is not kept (a pixmap, a texture
    // brush, decorated text): such a drawing must be made directly.
    bool isComplete() const { return m_complete; }
    bool isEmpty() const { return !m_calls || m_calls->empty(); }
    // A drawing that keeps nothing and says so.
    static LabelDrawing incomplete();
    void play(QPainter *painter) const;

private:
    friend class LabelDrawingEngine;
    using Call = std::function<void(QPainter *)>;
    std::shared_ptr<const std::vector<Call>> m_calls;
    bool m_complete = true;
};

// A paint device of a label's size and of a picture's resolution that keeps
// what is painted on it.
class LabelRecorder : public QPaintDevice
{
public:
    explicit LabelRecorder(const QSize &size);
    ~LabelRecorder() override;

    // What was painted so far; taken once the painter has ended.
    LabelDrawing drawing() const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<LabelDrawingEngine> m_engine;
};
