#pragma once

#include "tables/Enum.h"

namespace tables {

/// The cities of the realm.
TABLES_ENUM(CityId, WuWei = 1, AnDing = 2, WuDu = 3, ChengDu = 4, JianNing = 5, YongChang = 6, YunNan = 7, LuoYang = 8,
            ShangDang = 9, NanPi = 10, BeiPing = 11, PuYang = 12, BeiHai = 13, XiaPi = 14, XiangYang = 15,
            JiangXia = 16, WuLing = 17, ChangSha = 18, GuiYang = 19, LuJiang = 20, Wu = 21, BoYang = 22, KuaiJi = 23,
            ChenLiu = 24);

}  // namespace tables
