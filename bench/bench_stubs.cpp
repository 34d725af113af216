#include "BenchData.h"
namespace BenchRatios {
void printCalendar() {}
void printEditor() {}
void printReport() {}
} // namespace BenchRatios
