/*
 * Reads and writes the main window's kept values in the per-user QSettings store, with every value
 * held as text. restore and restoreFont read each key through text() or integer() and apply only
 * what is present and within range, so the defaults stay for the rest. save and saveFont write
 * every key back and flush at once. Font sizes are kept twice, as a pixel height and as points,
 * converted at the pixels per inch given to the constructor. Colours are kept as 0x00BBGGRR
 * integers, which may stand for palette colours.
 */
#include "settingsstore.h"

#include "dataerror.h"
#include "integertext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Key prefixes of the three sample fonts; restoreFont and saveFont append Color, Height, Name,
// Pitch, Size and Style to them.
const QString Books = QStringLiteral("PanelSampleBook_Font");
const QString Text = QStringLiteral("PanelSampleText_Font");
const QString Verses = QStringLiteral("PanelSampleVerse_Font");

QString executableName()
{
    // The store is named after the executable's base name, so a renamed executable reads a
    // different store.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Colours are stored as 0x00BBGGRR; with the top bit set, the low byte names a system colour.
QColor colorFromStored(int stored)
{
    // Example: 0x000080 gives red 128, with green and blue 0. A negative value uses only its low
    // byte, and a byte missing from the table reads as the palette's text colour.
    if (stored >= 0)
        return QColor(stored & 0xff, (stored >> 8) & 0xff, (stored >> 16) & 0xff);
    static const QHash<int, QPalette::ColorRole> systemColours{
        {5, QPalette::Base},    {8, QPalette::Text},       {13, QPalette::Highlight}, {14, QPalette::HighlightedText},
        {15, QPalette::Button}, {18, QPalette::ButtonText}};
    return QGuiApplication::palette().color(systemColours.value(stored & 0xff, QPalette::Text));
}

int storedFromColor(const QColor& color)
{
    // Never sets the top bit, so whatever is written is a plain colour; only saveColor keeps a
    // system colour, and it does so by not writing.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

const QStringList& styleNames()
{
    static const QStringList names{QStringLiteral("fsBold"), QStringLiteral("fsItalic"), QStringLiteral("fsUnderline"),
                                   QStringLiteral("fsStrikeOut")};
    return names;
}

const QStringList& pitchNames()
{
    static const QStringList names{QStringLiteral("fpDefault"), QStringLiteral("fpVariable"),
                                   QStringLiteral("fpFixed")};
    return names;
}

// Applies "[fsBold,fsItalic]" and the like; anything else changes nothing.
void applyStyle(const QString& stored, StyledFont& font)
{
    if (!stored.startsWith(QLatin1Char('[')) || !stored.endsWith(QLatin1Char(']')))
        return;
    // A name that is not one of the four leaves the font as it was. Otherwise the flags not listed
    // are cleared, so "[fsBold]" turns italic, underline and strike-out off, and "[]" clears all
    // four.
    bool flags[4] = {};
    for (const QString& name : stored.mid(1, stored.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype index = styleNames().indexOf(name);
        if (index < 0)
            return;
        flags[index] = true;
    }
    font.bold = flags[0];
    font.italic = flags[1];
    font.underline = flags[2];
    font.strikeOut = flags[3];
}

QString formatStyle(const StyledFont& font)
{
    const bool flags[] = {font.bold, font.italic, font.underline, font.strikeOut};
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        if (flags[i])
            names << styleNames().at(i);
    }
    // Names come in the fixed order of styleNames, so a plain font writes "[]" and applyStyle can
    // read back every output.
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString formatFourIntegers(const FourIntegers& values)
{
    return QStringLiteral("%1,%2,%3,%4").arg(values[0]).arg(values[1]).arg(values[2]).arg(values[3]);
}

FourIntegers parseFourIntegers(const QString& name, const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char(','));
    // A value with other than four comma-separated parts raises DataError naming the key.
    if (parts.size() != 4)
        throw DataError(
            QCoreApplication::translate("SettingsStore", "'%1' is not a valid value of %2").arg(stored, name));
    return {toInteger(parts.at(0)), toInteger(parts.at(1)), toInteger(parts.at(2)), toInteger(parts.at(3))};
}

// A hand-edited value beyond what a window can show counts as missing, so the
// default stays.
constexpr qint64 LargestPointSize = 1000;
constexpr qint64 LargestToolbarHeight = 1000;

std::optional<int> within(std::optional<qint64> value, qint64 lowest, qint64 highest)
{
    // Narrowed to int only after the range check, so a qint64 beyond int range is never cast.
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return int(*value);
}

// A stored scale that is no number leaves the one the settings hold.
double textScaleOf(const QString& stored, double fallback)
{
    bool isNumber = false;
    const double scale = stored.toDouble(&isNumber);
    // Example: "1.5" gives 1.5 and "10" gives 3.0; a non-number or a non-finite value gives the
    // fallback.
    return isNumber && std::isfinite(scale) ? boundedTextScale(scale) : fallback;
}

} // namespace

double boundedTextScale(double scale)
{
    // The text scale is always held between half and three times.
    return std::clamp(scale, 0.5, 3.0);
}

SettingsStore::SettingsStore(int pixelsPerInch)
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, executableName())
    , m_pixelsPerInch(pixelsPerInch)
{
    // Every key below is read and written inside this group.
    m_settings.beginGroup(QStringLiteral("TFormMain"));
}

std::optional<int> SettingsStore::integer(const QString& name) const
{
    const std::optional<QString> stored = text(name);
    return stored ? parseInteger(*stored) : std::nullopt;
}

std::optional<QString> SettingsStore::text(const QString& name) const
{
    const QVariant value = m_settings.value(name);
    if (!value.isValid())
        return std::nullopt;
    // A value that a person edited into the file with commas and no quotes comes as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool SettingsStore::restorable() const
{
    // A store with no FormVersion counts as 0, so a fresh store is restorable; savePlacement
    // writes 0.
    return integer(QStringLiteral("FormVersion")).value_or(0) >= 0;
}

void SettingsStore::restore(KeptSettings& kept) const
{
    if (const auto color = integer(QStringLiteral("PanelSample_Color")))
        kept.style.PanelSample = colorFromStored(*color);
    restoreFont(Books, kept.style.PanelSampleBook);
    restoreFont(Text, kept.style.PanelSampleText);
    restoreFont(Verses, kept.style.PanelSampleVerse);
    if (const auto align = text(QStringLiteral("SpeedBar1_Align")))
        kept.speedBarAlign = *align;
    if (const auto viewer = text(QStringLiteral("edithtmlviewer_Text")))
        kept.viewer = *viewer;
    if (const auto firstTime = text(QStringLiteral("EditFirstTime_Text")))
        kept.firstTime = *firstTime;
    if (const auto height = within(integer(QStringLiteral("Labelbooktoolbarheight_Height")), 0, LargestToolbarHeight))
        kept.toolbarHeight = *height;
    if (const auto visible = text(QStringLiteral("PassageBar_Visible")))
        kept.passageBarVisible = *visible != QLatin1String("False");
    if (const auto scale = text(QStringLiteral("TextScale")))
        kept.textScale = textScaleOf(*scale, kept.textScale);
}

// A height in pixels, of either sign, in points.
std::optional<qint64> SettingsStore::pointsOfHeight(std::optional<int> height) const
{
    if (!height)
        return std::nullopt;
    // Example: -16 pixels at 96 per inch is 16 × 72 / 96 = 12 points. The sign is dropped first,
    // so a negative height and a positive one give the same size.
    return std::llround(std::abs(qint64(*height)) * 72.0 / m_pixelsPerInch);
}

// The height comes before the size, so a stored size decides.
void SettingsStore::restoreFont(const QString& prefix, StyledFont& font) const
{
    if (const auto color = integer(prefix + QStringLiteral("Color")))
        font.color = colorFromStored(*color);
    // A height that converts to under 1 or over 1000 points is left out.
    if (const auto size = within(pointsOfHeight(integer(prefix + QStringLiteral("Height"))), 1, LargestPointSize))
        font.pointSize = *size;
    // An empty name keeps the face the font already has.
    if (const auto name = text(prefix + QStringLiteral("Name")); name && !name->isEmpty())
        font.face = *name;
    if (const auto pitch = text(prefix + QStringLiteral("Pitch")); pitch && pitchNames().contains(*pitch))
        font.pitch = StyledFont::Pitch(pitchNames().indexOf(*pitch));
    if (const auto size = within(integer(prefix + QStringLiteral("Size")), 1, LargestPointSize))
        font.pointSize = *size;
    if (const auto style = text(prefix + QStringLiteral("Style")))
        applyStyle(*style, font);
}

// A system colour that still is the colour it stands for stays that system
// colour, so that it follows the desktop's colours on the next start too.
void SettingsStore::saveColor(const QString& name, const QColor& color)
{
    const std::optional<int> stored = integer(name);
    // Writes unless the key already holds a negative value that still resolves to this very
    // colour.
    if (!stored || *stored >= 0 || colorFromStored(*stored) != color)
        m_settings.setValue(name, QString::number(storedFromColor(color)));
}

void SettingsStore::save(const KeptSettings& kept)
{
    saveColor(QStringLiteral("PanelSample_Color"), kept.style.PanelSample);
    saveFont(Books, kept.style.PanelSampleBook);
    saveFont(Text, kept.style.PanelSampleText);
    saveFont(Verses, kept.style.PanelSampleVerse);
    m_settings.setValue(QStringLiteral("SpeedBar1_Align"), kept.speedBarAlign);
    m_settings.setValue(QStringLiteral("edithtmlviewer_Text"), kept.viewer);
    m_settings.setValue(QStringLiteral("EditFirstTime_Text"), kept.firstTime);
    m_settings.setValue(QStringLiteral("Labelbooktoolbarheight_Height"), QString::number(kept.toolbarHeight));
    m_settings.setValue(QStringLiteral("PassageBar_Visible"),
                        kept.passageBarVisible ? QStringLiteral("True") : QStringLiteral("False"));
    m_settings.setValue(QStringLiteral("TextScale"), QString::number(kept.textScale));
    // sync() flushes the changes to the store at once.
    m_settings.sync();
}

void SettingsStore::saveFont(const QString& prefix, const StyledFont& font)
{
    saveColor(prefix + QStringLiteral("Color"), font.color);
    m_settings.setValue(prefix + QStringLiteral("Height"),
                        QString::number(std::lround(font.pointSize * double(m_pixelsPerInch) / 72.0)));
    m_settings.setValue(prefix + QStringLiteral("Name"), font.face);
    // int(font.pitch) indexes pitchNames, so the enum and the list must keep the same order.
    m_settings.setValue(prefix + QStringLiteral("Pitch"), pitchNames().at(int(font.pitch)));
    m_settings.setValue(prefix + QStringLiteral("Size"), QString::number(font.pointSize));
    m_settings.setValue(prefix + QStringLiteral("Style"), formatStyle(font));
}

std::optional<WindowPlacement> SettingsStore::placement() const
{
    // ShowCmd marks a saved placement; without it, nothing else is read.
    if (!m_settings.contains(QStringLiteral("ShowCmd")))
        return std::nullopt;
    WindowPlacement placement;
    // Flags and PixelsPerInch read as "0" where they are missing.
    placement.flags = toInteger(m_settings.value(QStringLiteral("Flags"), QStringLiteral("0")).toString());
    placement.showCmd = toInteger(m_settings.value(QStringLiteral("ShowCmd")).toString());
    placement.pixelsPerInch =
        toInteger(m_settings.value(QStringLiteral("PixelsPerInch"), QStringLiteral("0")).toString());
    if (const auto normal = text(QStringLiteral("NormPos"))) {
        const FourIntegers edges = parseFourIntegers(QStringLiteral("NormPos"), *normal);
        // NormPos holds left, top, right and bottom: "10,20,410,320" becomes a 400 by 300
        // rectangle at 10, 20.
        placement.normal = QRect(edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]);
    }
    if (const auto minMax = text(QStringLiteral("MinMaxPos")))
        placement.minMax = parseFourIntegers(QStringLiteral("MinMaxPos"), *minMax);
    return placement;
}

void SettingsStore::savePlacement(const WindowPlacement& placement)
{
    // FormVersion 0 keeps restorable() true for the next run.
    m_settings.setValue(QStringLiteral("FormVersion"), QStringLiteral("0"));
    m_settings.setValue(QStringLiteral("Flags"), QString::number(placement.flags));
    m_settings.setValue(QStringLiteral("ShowCmd"), QString::number(placement.showCmd));
    m_settings.setValue(QStringLiteral("PixelsPerInch"), QString::number(placement.pixelsPerInch));
    // A missing minMax is written as four -1s, so placement() reads it back as present.
    m_settings.setValue(QStringLiteral("MinMaxPos"),
                        formatFourIntegers(placement.minMax.value_or(FourIntegers{-1, -1, -1, -1})));
    const QRect& normal = placement.normal;
    m_settings.setValue(QStringLiteral("NormPos"),
                        formatFourIntegers({normal.left(), normal.top(), normal.left() + normal.width(),
                                            normal.top() + normal.height()}));
    m_settings.sync();
}
