#include "BenchData.h"
namespace BenchRatios {
void printEditor() {}
} // namespace BenchRatios
