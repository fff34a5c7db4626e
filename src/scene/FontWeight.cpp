#include "scene/FontWeight.h"

#include <cstdlib>

namespace {

// Pairs of (stored, Qt 6) weights for the named weights of both scales.
struct WeightPair {
    int stored;
    QFont::Weight qt;
};

constexpr WeightPair kWeights[] = {
    {0, QFont::Thin},    {12, QFont::ExtraLight}, {25, QFont::Light},
    {50, QFont::Normal}, {57, QFont::Medium},     {63, QFont::DemiBold},
    {75, QFont::Bold},   {81, QFont::ExtraBold},  {87, QFont::Black},
};

}

namespace FontWeight {

int toStored(int qtWeight)
{
    // Exact named weights map one to one; anything between them takes the
    // stored weight of the nearest named one.
    const WeightPair* best = &kWeights[0];
    for (const WeightPair& p : kWeights) {
        if (std::abs(p.qt - qtWeight) < std::abs(best->qt - qtWeight))
            best = &p;
    }
    return best->stored;
}

QFont::Weight fromStored(int storedWeight)
{
    const WeightPair* best = &kWeights[0];
    for (const WeightPair& p : kWeights) {
        if (std::abs(p.stored - storedWeight) < std::abs(best->stored - storedWeight))
            best = &p;
    }
    return best->qt;
}

int storedWeight(const QFont& font)
{
    return toStored(font.weight());
}

int boldFlag(const QFont& font)
{
    return storedWeight(font) > 50 ? 1 : 0;
}

void applyBoldFlag(QFont& font, bool bold)
{
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
}

}
