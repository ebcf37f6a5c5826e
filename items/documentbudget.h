#pragma once
// What the elements of one label document read from outside (a label file,
// downloaded bytes, the clipboard, the copy a print is made from) may cost
// together: each element within its own limits can still add up to more.

#include <QSet>
#include <QtGlobal>

class DocumentBudget
{
public:
    // Decoded pictures, counted as drawn (32-bit colour, which drawing
    // converts every other format to). 48 M pixels are 24 pictures each the
    // size of a 100 x 150 mm label at 300 dpi, or the largest single picture
    // and half as much again; 192 MB on top of the program itself keeps a
    // document well under half a gigabyte.
    static constexpr qint64 kPictureBytes = 192LL * 1024 * 1024;
    // Characters drawn by text elements: each costs its outline's memory
    // (about a kilobyte) and its fill at every repaint. A label shows a few
    // hundred; 20,000 are ten printed pages.
    static constexpr int kTextCharacters = 20000;

    DocumentBudget() = default;
    Q_DISABLE_COPY(DocumentBudget)

    // The budget the reading under way on this thread is charged to; null
    // outside one. What the user adds by hand (a picture inserted, a text
    // typed, a rich text edited) is charged nothing and held only to the
    // limits of one element: the user sees each addition as it is made, at
    // a person's pace, while a budget guards against a few bytes asking for
    // much at once. A refusal is never remembered past its reading.
    static DocumentBudget *current();

    // Takes the bytes of a picture about to be decoded or shown; false, and
    // nothing taken, when they do not fit what is left.
    bool takePictureBytes(qint64 bytes);
    // A decoded picture (by QImage::cacheKey) the document holds: one more
    // element showing it costs nothing more.
    void holdPicture(qint64 cacheKey) { m_heldPictures.insert(cacheKey); }
    bool holdsPicture(qint64 cacheKey) const { return m_heldPictures.contains(cacheKey); }
    // Takes up to `wanted` characters, as many as are left; returns how many.
    int takeTextCharacters(int wanted);

    // Makes a budget the current one for its lifetime; the earlier one comes back at its end.
    class Scope
    {
    public:
        explicit Scope(DocumentBudget *budget);
        ~Scope();
        Q_DISABLE_COPY(Scope)

    private:
        DocumentBudget *m_previous;
    };

private:
    qint64 m_pictureBytes = 0;
    QSet<qint64> m_heldPictures;
    int m_textCharacters = 0;
};
