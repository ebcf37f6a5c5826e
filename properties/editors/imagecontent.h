#pragma once
// The picture editor of an image element: the file path with a chooser, and
// whether the picture is stored inside the label document.

#include "properties/valuestructs.h"

#include <QWidget>

class LXBaseLineEdit;
class QPushButton;

class ImageContent : public QWidget
{
    Q_OBJECT

public:
    explicit ImageContent(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(const QString &text);
    void addBtnClicked();
    void onBrowserBtnClicked();

private:
    void send();

    ImageWidgetStruct m_record;
    ImageEmbedStruct m_embed;
    bool m_shownEmbed = false;
    LXBaseLineEdit *m_path = nullptr;
    QPushButton *m_chooseButton = nullptr;
    QPushButton *m_embedButton = nullptr;
};
