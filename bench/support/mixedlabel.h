// A label filled with a reproducible mix of all ten element kinds, and the
// median the benchmarks report; shared so every benchmark measures the same label.
#pragma once

#include <vector>

#include <QByteArray>

class PaperItem;

namespace BenchSupport {
// A filled circle as base64 PNG, for picture and font-icon elements.
QByteArray pictureBase64(int size);
// count elements on paper: every tenth element of each kind, placed at random
// from a fixed seed; barcodes of symbologies zint draws.
void fillMixedLabel(PaperItem *paper, int count);
double median(std::vector<double> values);
} // namespace BenchSupport
