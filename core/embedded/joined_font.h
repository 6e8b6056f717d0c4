#pragma once

#include <QByteArray>
#include <memory>

// A stored font put back together from its scrambled head line and its body.
struct JoinedFont {
    QByteArray bytes;                    // the original font file
    std::shared_ptr<const void> storage; // keeps `bytes` valid when they lie in a mapping; may be null
};

// When the body lies inside the program's own file, as the embedded fonts do,
// the body's pages of that file are mapped again and the head is written just
// in front of them: only the page or two under the head are copied, so no
// fresh memory is written for the megabytes of outlines. Anywhere else the
// parts are copied into one new block.
JoinedFont JoinFontParts(const QByteArray &headLine, const QByteArray &body);
