#pragma once
// The SDK's login user record: 24 text fields in this order.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ZanthSDK {

struct LoginUserData {
  std::string userId, userName, password, nickName, icon, phone, age, gender, email, type, openId, unionId,
      qq_vipLevel, qq_yellowVipLevel, city, province, country, lon, lat, app_version, app_name, plat, ext, deviceId;

  // Visits every field with its name, in record order.
  template <class F>
  void ForEachField(F&& f) {
    f("userId", userId); f("userName", userName); f("password", password); f("nickName", nickName);
    f("icon", icon); f("phone", phone); f("age", age); f("gender", gender); f("email", email); f("type", type);
    f("openId", openId); f("unionId", unionId); f("qq_vipLevel", qq_vipLevel);
    f("qq_yellowVipLevel", qq_yellowVipLevel); f("city", city); f("province", province); f("country", country);
    f("lon", lon); f("lat", lat); f("app_version", app_version); f("app_name", app_name); f("plat", plat);
    f("ext", ext); f("deviceId", deviceId);
  }
  friend bool operator==(const LoginUserData&, const LoginUserData&) = default;
};

// An empty field is written as JSON null; null or a missing member reads empty.
void to_json(nlohmann::json& j, const LoginUserData& d);
void from_json(const nlohmann::json& j, LoginUserData& d);

}  // namespace ZanthSDK
