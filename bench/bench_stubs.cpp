#include "BenchData.h"
namespace BenchRatios {
void printEditor() {}
void printReport() {}
} // namespace BenchRatios
