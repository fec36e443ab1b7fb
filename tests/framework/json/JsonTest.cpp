#include <gtest/gtest.h>

#include "framework/json/Json.h"

using namespace GameFramework::Tools;

namespace {

struct Pref {
  std::string key;
  std::string value;
  int type = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField("key", &Pref::key), JsonField("value", &Pref::value),
                           JsonField("type", &Pref::type));
  }
};

struct Prefs {
  std::vector<Pref> datas;
  static constexpr auto JsonFields() { return std::make_tuple(JsonField("datas", &Prefs::datas)); }
};

struct Mixed {
  int32_t a = 1;
  std::string b = "x";
  std::optional<std::string> c;
  float d = 0.5f;
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField("a", &Mixed::a), JsonField("b", &Mixed::b), JsonField("c", &Mixed::c),
                           JsonField("d", &Mixed::d));
  }
};

struct Typed {
  int32_t i = -1;
  int64_t l = -1;
  double dbl = -1;
  bool flag = false;
  std::vector<int32_t> list;
  std::map<std::string, int32_t> byName;
  std::map<int32_t, std::string> byId;
  std::optional<Pref> inner;
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField("i", &Typed::i), JsonField("l", &Typed::l), JsonField("dbl", &Typed::dbl),
                           JsonField("flag", &Typed::flag), JsonField("list", &Typed::list),
                           JsonField("byName", &Typed::byName), JsonField("byId", &Typed::byId),
                           JsonField("inner", &Typed::inner));
  }
};

std::string RoundTrip(const std::string& text) {
  auto tree = Json::ToObject(text);
  return tree ? Json::ToJson(*tree) : std::string("<null>");
}

}  // namespace

TEST(Json, ReadAndWriteBackTree) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"{\"a\":1,\"b\":[1,2,{\"c\":true}],\"d\":null,\"e\":\"x\"}", "{\"a\":1,\"b\":[1,2,{\"c\":true}],\"d\":null,\"e\":\"x\"}"},
      {"{}", "{}"},
      {"[]", "[]"},
      {"[1,null,2]", "[1,2]"},
      {"{\"a\":}", "{\"a\":null}"},
      {"{ \"a\" : 1 }", "{\"a\":1}"},
      {"{a:1}", "{\"a\":1}"},
      {"{\"t\":tomorrow,\"n\":nothing,\"T\":TRUE}", "{\"t\":false,\"n\":null,\"T\":true}"},
      {"{\"s\":\"a\\b\"}", "{\"s\":\"a\\b\"}"},
      {"{\"s\":\"line\n next\"}", "{\"s\":\"linenext\"}"},
      {"{\"a\":1,\"b\":2", "{\"a\":1,\"b\":2}"},
      {"{\"a\":1,\"b\":2,  ", "<null>"},
      {"{\"a\":1}xyz", "{\"a\":1}"},
      {"{\"a\":1,\"a\":2,\"b\":3}", "{\"a\":2,\"b\":3}"},
      {"{\"n\":-2.5E+20,\"m\":0.1,\"k\":1e-7}", "{\"n\":-2.5E+20,\"m\":0.1,\"k\":1E-07}"},
      {"{\"big\":12345678901234567}", "{\"big\":1.23456789012346E+16}"},
      {"", "<null>"},
      {"   ", "<null>"},
      {"5", "<null>"},
      {"\"s\"", "<null>"},
      {"{\"a\":\t\"x\"}", "<null>"},
      {"{\"a:b\":1}", "<null>"},
      {"[}]", "[]"},
  };
  for (auto& c : cases) EXPECT_EQ(RoundTrip(c.in), c.out) << c.in;
}

TEST(Json, NodeShapes) {
  auto tree = Json::ToObject("{\"a\":1,\"b\":[1,null,2],\"d\":null}");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->Type(), "object");
  ASSERT_TRUE(tree->GetKeys());
  EXPECT_EQ(*tree->GetKeys(), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_TRUE(tree->Has(JsonData::Key("d")));
  EXPECT_EQ(tree->Get(JsonData::Key("d")), nullptr);
  const JsonData* b = tree->Get(JsonData::Key("b"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Type(), "array");
  EXPECT_EQ(b->Count(), 2);
  EXPECT_EQ(b->GetKeys(), nullptr);
  EXPECT_EQ(b->Get(JsonData::Key(int64_t(1)))->ToInt(), 2);
  EXPECT_EQ(b->Get(JsonData::Key("1")), nullptr);  // an integer key is not its text
  EXPECT_EQ(tree->Get(JsonData::Key("a"))->ToFloat(), 1.0f);
  // The write indexer does not record the key, so the member is not written.
  tree->Set(JsonData::Key("hidden"), std::make_unique<JsonData>());
  EXPECT_EQ(Json::ToJson(*tree), "{\"a\":1,\"b\":[1,2],\"d\":null}");
  EXPECT_EQ(Json::ToJson(JsonData()), "");
}

TEST(Json, RecordsWrittenThroughFieldDescriptors) {
  EXPECT_EQ(Json::ToJson(Mixed{}), "{\"a\":1,\"b\":\"x\",\"c\":null,\"d\":0.5}");
  Prefs prefs;
  prefs.datas = {{"Music", "1", 2}, {"名字", "a\\b c", 4}};
  std::string text = Json::ToJson(prefs);
  EXPECT_EQ(text, "{\"datas\":[{\"key\":\"Music\",\"value\":\"1\",\"type\":2},"
                  "{\"key\":\"名字\",\"value\":\"a\\b c\",\"type\":4}]}");
  auto back = Json::ToObject<Prefs>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->datas.size(), 2u);
  EXPECT_EQ(back->datas[1].key, "名字");
  EXPECT_EQ(back->datas[1].value, "a\\b c");
  EXPECT_EQ(Json::ToJson(*back), text);
  // A quote inside a text is written unchanged and cuts the text on reading.
  Pref quoted{"k", "say \"hi\"", 0};
  auto cut = Json::ToObject<Pref>(Json::ToJson(quoted));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->value, "say ");
  std::vector<std::optional<int32_t>> withNull = {1, std::nullopt};
  EXPECT_THROW(Json::ToJson(withNull), JsonError);
  std::map<std::string, std::optional<int32_t>> partial = {{"a", 1}, {"b", std::nullopt}};
  EXPECT_EQ(Json::ToJson(partial), "{\"a\":1}");
  std::map<int32_t, bool> numericKeys = {{3, true}};
  EXPECT_EQ(Json::ToJson(numericKeys), "{3:true}");
}

TEST(Json, RecordsReadThroughFieldDescriptors) {
  auto t = Json::ToObject<Typed>(
      "{\"i\":5,\"l\":-7,\"dbl\":2.5,\"flag\":true,\"list\":[1,2,3],\"byName\":{\"x\":1,\"y\":2},"
      "\"byId\":{\"7\":\"seven\"},\"inner\":{\"key\":\"k\",\"type\":3},\"I\":99,\"extra\":1}");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->i, 5);
  EXPECT_EQ(t->l, -7);
  EXPECT_EQ(t->dbl, 2.5);
  EXPECT_TRUE(t->flag);
  EXPECT_EQ(t->list, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(t->byName, (std::map<std::string, int32_t>{{"x", 1}, {"y", 2}}));
  EXPECT_EQ(t->byId, (std::map<int32_t, std::string>{{7, "seven"}}));
  ASSERT_TRUE(t->inner);
  EXPECT_EQ(t->inner->key, "k");
  EXPECT_EQ(t->inner->type, 3);
  // Absent and null members keep the constructor's values; an empty map too.
  auto d = Json::ToObject<Typed>("{\"i\":null,\"byName\":{}}");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->i, -1);
  EXPECT_TRUE(d->byName.empty());
  EXPECT_FALSE(Json::ToObject<Typed>("not json"));
  EXPECT_THROW(Json::ToObject<Typed>("{\"i\":5.5}"), std::invalid_argument);
  EXPECT_THROW(Json::ToObject<Typed>("{\"i\":1E+20}"), std::invalid_argument);
  EXPECT_THROW(Json::ToObject<Typed>("{\"i\":\"\"}"), std::invalid_argument);
}
