#include "BenchData.h"
namespace BenchRatios {
void printReport() {}
} // namespace BenchRatios
