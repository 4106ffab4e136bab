#include "analytics/SDKTouTiaoTongJi.h"

#include "core/ABTest.h"

void SDKTouTiaoTongJi::IniteABTest() { ::IniteABTest(); }
