#include "platform/web/TextRaster.h"
