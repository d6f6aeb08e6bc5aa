#include "Pictures.h"
namespace pictures {
QImage drawIcon(int size) { QImage i(size, size, QImage::Format_RGB32); i.fill(Qt::black); return i; }
}
