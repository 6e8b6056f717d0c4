#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One installed face as fontconfig lists it.
struct InstalledFace {
    QString family;                       // its first family name: the one Qt knows it by
    QList<QPair<QString, QString>> names; // every family name with its language ("zh-cn", "en")
    QString file;                         // several faces may share one collection file
};

// A font the copybook can offer.
struct FontChoice {
    QString family;      // what to draw with
    QString displayName; // the font's Chinese name where it has one, else its family
    bool operator==(const FontChoice &) const = default;
};

// The installed outline faces that fontconfig says write Simplified Chinese
// (language zh-cn). A font of all East Asian scripts claims every one of them.
QList<InstalledFace> InstalledChineseFaces();

// Of those, the faces whose glyphs are the Simplified Chinese forms, one per
// family, sorted by the name shown:
// - a family named for Japan, Korea, Taiwan, Hong Kong or Macao (a JP, KR,
//   TC, HK, TW or MO word in its name) writes 直, 角 and 写 in that region's
//   forms and is left out;
// - a collection file holding several families is one design in variants
//   (regional, monospaced, tuned for screens): it offers one, its SC or CN
//   variant where it names one, the plainest (shortest name) of those.
QList<FontChoice> ChooseSimplifiedChineseFonts(const QList<InstalledFace> &faces);
