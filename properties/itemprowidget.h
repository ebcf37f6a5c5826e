#pragma once
// The right-hand panel that edits the current selection: one editor row per
// panel row under collapsible groups. Every edit goes to the selected elements
// as typed value signals and becomes one undo step.

#include <QGraphicsItem>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "properties/itemmanager.h"

class ItemProWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ItemProWidget(QWidget *parent = nullptr);
    ~ItemProWidget() override;

    // Never narrower than the browser it scrolls, so the panel area keeps
    // one width whether this panel or the empty-selection panel is shown.
    QSize minimumSizeHint() const override;

    void setRows(const PanelRows &rows);
    void refreshProperty(const QString &key, const QList<QGraphicsItem *> &elements);

signals:
    // The key is an element property name, valid only while the signal is emitted.
    void boolValueChanged(const char *key, bool value);
    void intValueChanged(const char *key, int value);
    void doubleValueChanged(const char *key, double value);
    void stringValueChanged(const char *key, QString value);
    void stringListValueChanged(const char *key, QStringList value);
};
