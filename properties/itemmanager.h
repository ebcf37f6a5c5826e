#pragma once

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

// The model behind the property panel: the choices of the panel's choice
// rows (date and time formats, font families, ...) and the texts of date and
// time elements. One instance, created on first use and never destroyed.
class ItemManager : public QObject
{
    Q_OBJECT

public:
    static ItemManager *instance();

    QStringList propertyChoices(const QString &key) const;

    QString fontFamilyAt(int index) const;
    int fontFamilyIndex(const QString &family) const;

    // The format strings offered for `dateformat` and `timeformat`. An index
    // outside the table (a label file may hold any number) gets a format
    // every element can show, so the element never goes blank.
    QString dateFormatAt(int index) const;
    QString timeFormatAt(int index) const;

    // Replace the one entry of a date or time element's text list by the
    // current date or time plus the offsets; any other list stays as it is.
    void dateText(QStringList &text, int formatIndex, int years, int months, int days) const;
    void timeText(QStringList &text, int formatIndex, int hours, int minutes, int seconds) const;

    // The same texts from a given moment instead of the clock.
    QString offsetDateText(const QDate &base, int formatIndex, int years, int months, int days) const;
    QString offsetTimeText(const QTime &base, int formatIndex, int hours, int minutes, int seconds) const;

    static const QStringList &dateFormats();
    static const QStringList &timeFormats();

private:
    ItemManager();

    QStringList m_fontFamilies;
    QMap<QString, QStringList> m_choices;
};
