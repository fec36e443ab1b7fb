/*
 * Gives each analytics event a record type whose fields, once filled, become a flat JSON object.
 * The records inherit ToJson, ClearProperties and SetProperty from NewReportJsonPropertiesBase,
 * and all three reach the fields through VisitOwn, which hands a visitor each key text with a
 * reference to its field. The order of those calls is the order of the JSON keys, with the
 * inherited game_name last. A field without a call there would never be written, cleared or set by
 * name. Empty strings and unset optionals are left out of the JSON. GetEventKey supplies the
 * event's name separately, since the JSON does not contain it.
 */
#pragma once
// The new-style analytics events: one record class per event, named after
// the event key, its properties in the order they are written. Written out
// once from the event families and their property lists; no generator goes
// with it, so edit it by hand and keep the order of every class as it is.

#include <optional>
#include <string>

#include "sdk/services/report/NewReportJsonPropertiesBase.h"

namespace ZanthSDK::NewReport::JsonProperties {

// Thirteen properties and no mode_level, so SetProperty("mode_level", "3") finds nothing here and
// returns false. The base has virtual methods, which means a record is not an aggregate: fill it
// field by field, not with a braced list of values.
struct start final : NewReportJsonPropertiesBase {
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string mode_level_skin;
  // An optional keeps "not reported" apart from zero. Unset, the key is missing from the JSON; set
  // to 0, it is written as "mode_level_error":0. Assign a number only when there is one to report.
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> game_total;
  // A different key from the inherited game_name. ClearProperties spares only the exact name
  // game_name, so this one is emptied with the rest and has to be set again when a record is
  // reused.
  std::string game_name_last;
  std::optional<int> _duration;
  // The field and the text in VisitOwn are spelled alike, but only the text reaches the JSON and
  // is compared by SetProperty. Renaming the field alone leaves the output as it was; changing the
  // text changes the key that is written.
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // No other record here has this property. It is the last own key, so in the JSON only game_name
  // can follow it.
  std::string game_lang;
  // Static, so the key can be read without building a record. The same text is the struct's name
  // and an entry in kAllEventKeys, and nothing ties the three together at compile time: a rename
  // has to touch all of them.
  static constexpr const char* kEventKey = "start";
  // Makes a new std::string from the constant on each call, so the caller owns the result and may
  // keep it after the record is gone.
  std::string GetEventKey() const override { return kEventKey; }
  // The field's type picks the visitor's overload: std::string goes to the text one,
  // std::optional<int> to the number one. With mode_name "a" and game_total 0 set and all else
  // empty, the writer gives {"mode_name":"a","game_total":0}; the eleven other properties leave no
  // trace.
  void VisitOwn(PropertyVisitor& v) override {
    // Fields go in by non-const reference because the same walk also clears and sets them. That is
    // why VisitOwn, and ToJson with it, can't be called on a const record.
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("game_total", game_total);
    v("game_name_last", game_name_last);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("game_lang", game_lang);
  }
};

// Five properties, four of which start has too; mode_level is the addition. Code that sets
// properties by name on both records must expect false for mode_level on start and true here, as
// long as the text is a whole number.
struct gaming final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "gaming";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    // If mode_level is unset and mode_name is "a", the JSON starts {"mode_name":"a". The writer
    // puts a comma only before a key that follows one already written, so the first property may
    // be left out as freely as the others.
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Has mode_level, activity_name and activity_mode but no mode_name, unlike gaming and mode_start.
// A mode_name given through SetProperty is refused with false, and the record stays as it was.
struct start_first final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string activity_name;
  std::string activity_mode;
  // Shared with start and activity_complete. As text it must be a whole decimal number:
  // SetProperty takes "12" and "-1" but refuses "1.5", because the parser stops at the point and
  // text is left over.
  std::optional<int> game_total;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "start_first";
  std::string GetEventKey() const override { return kEventKey; }
  // Seven calls for seven fields. When adding a property, add the field and the call together: the
  // compiler does not report a field that VisitOwn leaves out.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("game_total", game_total);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Sixteen properties. The nine of mode_gaming are all among them and in the same relative order,
// so a reader who compares the two events finds the shared keys in the same sequence.
struct mode_start final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  // Also found in start and activity_complete. An empty string is the unset state of a text
  // property, so an empty name can't be reported as such: the key is simply missing.
  std::string game_name_last;
  // The numbering starts at 2 in this record: it has activity_step_old2 and activity_step_old3 but
  // no activity_step_old, and SetProperty returns false for the latter.
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::optional<int> mode_level_score;
  // This and the next two are independent numbers. The record does not compare them or derive one
  // from another, so a caller that sets mode_currentnum alone gets only that key in the JSON.
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "mode_start";
  std::string GetEventKey() const override { return kEventKey; }
  // A call pairs a key text with a field, and any std::string or std::optional<int> fits any text.
  // A line such as v("mode_maxnum", mode_startnum) would compile and write the wrong number under
  // the key, so check both halves when editing.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("game_name_last", game_name_last);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Nine properties beginning with mode_name; mode_level is not among them. Putting the level into
// this event takes a new field and a new call, because the base supplies no property but
// game_name.
struct mode_gaming final : NewReportJsonPropertiesBase {
  std::string mode_name;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "mode_gaming";
  std::string GetEventKey() const override { return kEventKey; }
  // Reading mode_name "classic", mode_currentnum 2 and mode_maxnum 5 gives
  // {"mode_name":"classic","mode_currentnum":2,"mode_maxnum":5}. The gap left by the unset
  // mode_startnum does not show.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_name", mode_name);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// LevelReport::Start takes this record. Its 48 properties are the 36 that make up game_unlock, in
// the same order, with twelve more set between and after them. Seventeen records in this header,
// this one included, hold those 36, so a change to a common property usually means editing the
// same place in each.
struct game_start final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  // The plain activity_mode and the numbered activity_mode1 to activity_mode3 are four separate
  // keys. Setting one has no effect on the others, and SetProperty needs the full name with its
  // digit.
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  // Stands between mode_difficulty and activity_step_old, the place it also has in game_pause and
  // game_continue. game_complete and game_fail don't have it.
  std::string ui_name_last;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  // activity_mode3 comes before activity_mode2, here and in VisitOwn. The sequence is part of the
  // written JSON, so sorting these by number would change the output even though no value changed.
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  // A number between text properties: mode_level_name before it takes any text, while this one
  // takes only a whole number when set by name.
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // Grouped with mode_level_player, word_index_list and theme_index, after combat_attribute. These
  // four are not part of the common 36, so each record that has them lists them on its own.
  std::optional<int> mode_level_rangzi;
  std::string mode_level_player;
  std::string word_index_list;
  std::optional<int> theme_index;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  // This and the next five begin with model_, not mode_ like their neighbours. SetProperty
  // compares whole names, so "mode_level_param1" finds nothing and returns false.
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // Not the same property as mode_maxscore further up; both keys can stand in one object. The pair
  // mode_level_difficulty and mode_difficulty is separate in the same way.
  std::optional<int> mode_level_maxscore;
  std::optional<int> mode_level_maxstar;
  std::optional<int> mode_level_difficulty;
  // This, tip_word and solution_num close the record in this order. game_complete, game_continue,
  // game_progress and game_foul end with the same three.
  std::optional<int> user_group_level;
  std::string tip_word;
  std::optional<int> solution_num;
  static constexpr const char* kEventKey = "game_start";
  std::string GetEventKey() const override { return kEventKey; }
  // With mode_level 12, mode_name "a" and tip_word "b" set, the writer gives
  // {"mode_level":12,"mode_name":"a","tip_word":"b"}, followed inside the object by game_name if
  // that is set. The order comes from these calls, never from the order in which the caller
  // assigned the fields.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name_last", ui_name_last);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("mode_level_rangzi", mode_level_rangzi);
    v("mode_level_player", mode_level_player);
    v("word_index_list", word_index_list);
    v("theme_index", theme_index);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_maxscore", mode_level_maxscore);
    v("mode_level_maxstar", mode_level_maxstar);
    v("mode_level_difficulty", mode_level_difficulty);
    v("user_group_level", user_group_level);
    v("tip_word", tip_word);
    v("solution_num", solution_num);
  }
};

// 37 properties, all of which game_start has in the same order. Of the 36 common ones it lacks
// _current_diamond and _current_gold, and it adds mode_level_index, word_index_list and
// theme_index: 36 - 2 + 3 = 37. No method of LevelReport takes this type.
struct level_gaming final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // Also a whole number by type, so a fraction such as 0.5 can't be kept: assigning it in code
  // cuts it to 0, and SetProperty refuses the text "0.5".
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // One string, not a JSON array. A list joined by the caller, for instance "1,4,9", is written as
  // a single quoted value.
  std::string word_index_list;
  std::optional<int> theme_index;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  static constexpr const char* kEventKey = "level_gaming";
  std::string GetEventKey() const override { return kEventKey; }
  // ui_name_last, which game_start visits after mode_difficulty, is missing here, so
  // activity_step_old follows mode_difficulty directly.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("word_index_list", word_index_list);
    v("theme_index", theme_index);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
  }
};

// The longest record of this header: the 36 common properties and 24 more, 60 in all.
// LevelReport::Complete takes it. The additions sit in several places, some after
// mode_level_score, some around the level's name and player, and twelve at the end, so a new
// property needs the same care about its position in VisitOwn.
struct game_complete final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  // develop_type and its numbered companions are text, but develop_lv, which comes second in the
  // group, is a number. Through SetProperty the text "max" is accepted for the first and refused
  // for develop_lv.
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  // Belongs to the develop_ group by name but is written after mode_maxnum, apart from
  // develop_type3. item_get, item_cost and item_use also place it after the counters and
  // item_type3 rather than beside develop_type3.
  std::string develop_name;
  // Shared with game_fail only. It is text, so the record puts no limit on the values used.
  std::string type_keyboard;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> mode_level_rangzi;
  std::string mode_level_player;
  // Comes after mode_level_player, well away from develop_type3. develop_use is the only other
  // record with this property; the item records stop at develop_type3.
  std::string develop_type4;
  std::string word_index_list;
  std::optional<int> theme_index;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // Text, while steps_cnt below is a number. Given "12" for both through SetProperty, the writer
  // produces "steps_num":"12","steps_cnt":12, so whoever reads the JSON sees two different types.
  std::string steps_num;
  std::optional<int> steps_cnt;
  std::optional<int> collision_cnt;
  // game_revive has this too, but game_fail does not, although it shares the steps and collision
  // properties with this record.
  std::optional<int> player_rank;
  std::optional<int> mode_level_maxscore;
  std::optional<int> mode_level_maxstar;
  // game_start has mode_level_maxscore and mode_level_maxstar but not this one. Nothing checks it
  // against mode_level_maxstar; both are written as they were set.
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_difficulty;
  // The only activity_param4 in this header. It stands after mode_level_difficulty, far from
  // activity_param3, and SetProperty on any other record refuses the name.
  std::string activity_param4;
  std::optional<int> user_group_level;
  std::string tip_word;
  std::optional<int> solution_num;
  static constexpr const char* kEventKey = "game_complete";
  std::string GetEventKey() const override { return kEventKey; }
  // Sixty calls through a virtual function for each walk. SetProperty makes the full walk too,
  // since the visitor does not stop at a match, so assigning the fields directly is cheaper when
  // the property is known in the code.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("develop_name", develop_name);
    v("type_keyboard", type_keyboard);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("mode_level_rangzi", mode_level_rangzi);
    v("mode_level_player", mode_level_player);
    v("develop_type4", develop_type4);
    v("word_index_list", word_index_list);
    v("theme_index", theme_index);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("steps_num", steps_num);
    v("steps_cnt", steps_cnt);
    v("collision_cnt", collision_cnt);
    v("player_rank", player_rank);
    v("mode_level_maxscore", mode_level_maxscore);
    v("mode_level_maxstar", mode_level_maxstar);
    v("mode_level_star", mode_level_star);
    v("mode_level_difficulty", mode_level_difficulty);
    v("activity_param4", activity_param4);
    v("user_group_level", user_group_level);
    v("tip_word", tip_word);
    v("solution_num", solution_num);
  }
};

// 48 properties, 47 of which game_complete also has; fail_type is the one of its own.
// LevelReport::Fail takes it. Code that copies values by name from a completed level must expect
// false for the ones missing here, such as player_rank, theme_index and tip_word.
struct game_fail final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::string type_keyboard;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  // Follows mode_level_name, as in game_start and game_complete. game_draw and game_revive have no
  // such property, so the level's index can't be given for those events.
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> mode_level_rangzi;
  std::string mode_level_player;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // Any text is taken, since the visitors know no list of allowed values. Quotes, backslashes and
  // control characters in it are escaped on writing, so a message with a line break still gives
  // valid JSON.
  std::string fail_type;
  // The three properties steps_num, steps_cnt and collision_cnt follow one another here, in
  // game_complete and in game_skip. Only the first is text.
  std::string steps_num;
  std::optional<int> steps_cnt;
  std::optional<int> collision_cnt;
  std::optional<int> mode_level_maxscore;
  std::optional<int> mode_level_maxstar;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_difficulty;
  static constexpr const char* kEventKey = "game_fail";
  std::string GetEventKey() const override { return kEventKey; }
  // With fail_type "time" and mode_level_star 0 set, the writer gives
  // {"fail_type":"time","mode_level_star":0}. The zero stays because the optional holds a value;
  // only reset or an empty text through SetProperty removes the key.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("type_keyboard", type_keyboard);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("mode_level_rangzi", mode_level_rangzi);
    v("mode_level_player", mode_level_player);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("fail_type", fail_type);
    v("steps_num", steps_num);
    v("steps_cnt", steps_cnt);
    v("collision_cnt", collision_cnt);
    v("mode_level_maxscore", mode_level_maxscore);
    v("mode_level_maxstar", mode_level_maxstar);
    v("mode_level_star", mode_level_star);
    v("mode_level_difficulty", mode_level_difficulty);
  }
};

// The 36 common properties followed by mode_level_maxscore, mode_level_maxstar and
// mode_level_star, 39 in all. The method of LevelReport that takes it is called GameDraw. Unlike
// game_complete and game_fail it has no mode_level_index and no mode_level_difficulty.
struct game_draw final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  // mode_maxscore is in the common part, while mode_level_maxscore is one of the three extra
  // properties at the end. A value meant for one and assigned to the other compiles, as both are
  // numbers.
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // These three close the record, so a draw with 300, 3 and 2 ends
  // "mode_level_maxscore":300,"mode_level_maxstar":3,"mode_level_star":2 before game_name.
  std::optional<int> mode_level_maxscore;
  std::optional<int> mode_level_maxstar;
  std::optional<int> mode_level_star;
  static constexpr const char* kEventKey = "game_draw";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_maxscore", mode_level_maxscore);
    v("mode_level_maxstar", mode_level_maxstar);
    v("mode_level_star", mode_level_star);
  }
};

// 40 properties: the common 36, then player_rank, mode_level_star, mode_level_difficulty and
// mode_level_round. LevelReport::Revive takes it. The maximum score and stars that game_draw has
// are missing.
struct game_revive final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  // Whatever was assigned last is written. A record used for a second revive keeps the old score
  // unless it is overwritten or ClearProperties is called in between.
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> player_rank;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_difficulty;
  // Last own property here and in game_pause's list too. game_complete, game_fail and game_draw
  // don't have it, so the round can't be given in those events.
  std::optional<int> mode_level_round;
  static constexpr const char* kEventKey = "game_revive";
  std::string GetEventKey() const override { return kEventKey; }
  // The common part runs up to model_level_param6, and the four additions follow it. Keeping
  // additions after that point, as most level records do with theirs, leaves the shared keys in
  // one unbroken run.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("player_rank", player_rank);
    v("mode_level_star", mode_level_star);
    v("mode_level_difficulty", mode_level_difficulty);
    v("mode_level_round", mode_level_round);
  }
};

// 43 properties, the common 36 and seven more. LevelReport has two overloads called Pause: the
// public one takes this record, the private one takes nothing, so a call without an argument from
// outside the class does not compile.
struct game_pause final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  // As in game_start, this comes right after mode_difficulty. It is separate from ui_name, which
  // this record does not have.
  std::string ui_name_last;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  // A second progress number beside mode_level_progress. The keys differ by the word level only,
  // and each is written on its own: 40 in one and 7 in the other give two entries.
  std::optional<int> mode_progress;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // With theme_index, one of the properties that game_continue lacks. A caller that fills the
  // pause and the continue record by the same list of names gets false for both on the latter.
  std::string word_index_list;
  std::optional<int> theme_index;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_round;
  static constexpr const char* kEventKey = "game_pause";
  std::string GetEventKey() const override { return kEventKey; }
  // The walk visits mode_progress between mode_maxnum and _duration, not beside
  // mode_level_progress. game_continue and game_quit put it in the same place.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name_last", ui_name_last);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("mode_progress", mode_progress);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("word_index_list", word_index_list);
    v("theme_index", theme_index);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_star", mode_level_star);
    v("mode_level_round", mode_level_round);
  }
};

// 45 properties. Against game_pause it lacks mode_level_index, word_index_list and theme_index and
// adds mode_level_rangzi, mode_level_player, user_group_level, tip_word and solution_num: 43 - 3 +
// 5 = 45. LevelReport::Continue takes it, beside a private overload without arguments.
struct game_continue final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name_last;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  // Nothing copies the value from the game_pause record; the two are separate objects, and a
  // progress to be reported in both must be assigned in both.
  std::optional<int> mode_progress;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // This and mode_level_player come directly after combat_attribute and before the _current_ pair,
  // as in game_fail. The first is a number, the second text.
  std::optional<int> mode_level_rangzi;
  std::string mode_level_player;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_round;
  // The closing three, user_group_level, tip_word and solution_num, come after mode_level_round
  // here. game_pause ends at mode_level_round and has none of them.
  std::optional<int> user_group_level;
  std::string tip_word;
  std::optional<int> solution_num;
  static constexpr const char* kEventKey = "game_continue";
  std::string GetEventKey() const override { return kEventKey; }
  // Keys that begin with an underscore are ordinary keys: _duration and _current_gold are written
  // and matched with the underscore, so SetProperty("duration", "5") returns false.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name_last", ui_name_last);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("mode_progress", mode_progress);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("mode_level_rangzi", mode_level_rangzi);
    v("mode_level_player", mode_level_player);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_star", mode_level_star);
    v("mode_level_round", mode_level_round);
    v("user_group_level", user_group_level);
    v("tip_word", tip_word);
    v("solution_num", solution_num);
  }
};

// 41 properties, among them mode_progress as in game_pause and game_continue, but no ui_name_last.
// LevelReport::Quit takes no argument, so this record is not handed over by its caller the way
// game_skip is to Skip.
struct game_quit final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> mode_progress;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // Present here without mode_level_rangzi, which comes before it in game_start, game_complete,
  // game_fail and game_continue. game_progress has it alone in the same way.
  std::string mode_level_player;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_round;
  // Separate from _duration. Both are plain numbers and neither the type nor the key tells the
  // unit, so the two should be filled by callers that agree on it. game_progress and
  // game_round_complete have the same pair.
  std::optional<int> mode_level_round_duration;
  static constexpr const char* kEventKey = "game_quit";
  std::string GetEventKey() const override { return kEventKey; }
  // The last three calls give mode_level_star, mode_level_round and mode_level_round_duration.
  // With 2, 4 and 30 the object ends
  // "mode_level_star":2,"mode_level_round":4,"mode_level_round_duration":30, before game_name if
  // that is set.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("mode_progress", mode_progress);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("mode_level_player", mode_level_player);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_star", mode_level_star);
    v("mode_level_round", mode_level_round);
    v("mode_level_round_duration", mode_level_round_duration);
  }
};

// 41 properties: the common 36, mode_level_index after mode_level_name, and the steps, collision
// and star properties at the end. LevelReport::Skip takes it. All of them are in game_fail too, in
// the same order.
struct game_skip final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  // Its place is between mode_level_name and comat_effectiveness. Appending it at the end instead
  // would keep the values right but make this record differ from game_fail in the order of shared
  // keys.
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // Text, in contrast to the two counts that follow. Leading zeros and separators survive here, as
  // in "03|07", while steps_cnt would refuse that text.
  std::string steps_num;
  std::optional<int> steps_cnt;
  std::optional<int> collision_cnt;
  // Written last of the own properties. mode_level_maxstar is not part of this record, so the
  // number stands without its maximum.
  std::optional<int> mode_level_star;
  static constexpr const char* kEventKey = "game_skip";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("steps_num", steps_num);
    v("steps_cnt", steps_cnt);
    v("collision_cnt", collision_cnt);
    v("mode_level_star", mode_level_star);
  }
};

// 44 properties: those of game_foul and three more, mode_level_player, steps_cnt and
// mode_level_round_duration. LevelReport::Progress takes it. An event that may occur many times in
// a level can reuse one record, but values from the last report stay until they are overwritten or
// cleared.
struct game_progress final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // The property shares its stem with the record's name but is optional like the rest. If it is
  // left unset, the record is still written with whatever else it holds.
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string mode_level_player;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // Without the text property steps_num that precedes it in game_complete, game_fail and
  // game_skip. SetProperty("steps_num", "3") returns false here, although "steps_cnt" is accepted.
  std::optional<int> steps_cnt;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_round;
  std::optional<int> mode_level_round_duration;
  std::optional<int> user_group_level;
  std::string tip_word;
  std::optional<int> solution_num;
  static constexpr const char* kEventKey = "game_progress";
  std::string GetEventKey() const override { return kEventKey; }
  // For mode_level 3, mode_level_progress 50 and steps_cnt 8, the writer gives
  // {"mode_level":3,"mode_level_progress":50,"steps_cnt":8}. The keys keep this order even if the
  // caller set steps_cnt first.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("mode_level_player", mode_level_player);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("steps_cnt", steps_cnt);
    v("mode_level_star", mode_level_star);
    v("mode_level_round", mode_level_round);
    v("mode_level_round_duration", mode_level_round_duration);
    v("user_group_level", user_group_level);
    v("tip_word", tip_word);
    v("solution_num", solution_num);
  }
};

// 41 properties: the common 36, then mode_level_star, mode_level_round and the closing three
// user_group_level, tip_word and solution_num. LevelReport::Foul takes it. Everything here is also
// in game_progress in the same order, so code that fills a foul record by name works on a progress
// record as well.
struct game_foul final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  // The pair activity_mode3, activity_mode2 keeps its reversed order in this record too, so the
  // shared keys have one sequence in all the level events.
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_round;
  std::optional<int> user_group_level;
  // Text from outside goes in as it is. On writing, a quote in it becomes \" and bytes from 0x80
  // up are passed through unchanged, so UTF-8 words stay readable in the JSON.
  std::string tip_word;
  std::optional<int> solution_num;
  static constexpr const char* kEventKey = "game_foul";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_star", mode_level_star);
    v("mode_level_round", mode_level_round);
    v("user_group_level", user_group_level);
    v("tip_word", tip_word);
    v("solution_num", solution_num);
  }
};

// The common 36 and mode_level_round as number 37. LevelReport has a private LVGameForeground
// without arguments and no public method that takes this type.
struct game_foreground final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  // The score as the caller assigned it. The record does no look-up of the current level, so an
  // unset score means a missing key, not the last known value.
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  // The one difference from game_background, which ends at model_level_param6. A pair of
  // foreground and background events can therefore not be matched by the round.
  std::optional<int> mode_level_round;
  static constexpr const char* kEventKey = "game_foreground";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_round", mode_level_round);
  }
};

// Exactly the 36 common properties, the same list as game_unlock, game_loadstart and
// game_loadover. The four types differ only in their key, so picking the wrong one compiles and
// gives the same JSON; GetEventKey alone tells them apart.
struct game_background final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  // With the same values assigned, ToJson gives the same text for this record as for
  // game_foreground with its round unset, because the 36 calls have the same order in both.
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  static constexpr const char* kEventKey = "game_background";
  std::string GetEventKey() const override { return kEventKey; }
  // Adding mode_level_round here, as game_foreground has it, would mean one field and one call
  // after model_level_param6. The key list and the base need no change for a new property.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
  }
};

// The plain set of 36 common properties with nothing added. It is the simplest record to compare
// with when checking whether a level event still has the common keys in the common order.
struct game_unlock final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  // The group activity_step_old, activity_step_old2, activity_step_old3 is not contiguous:
  // activity_param1 and mode_level_progress stand between the first and the second. The JSON
  // follows the same pattern.
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // A pair of numbers after combat_attribute. level_gaming is the record of the game's level group
  // that has the model_ parameters without this pair.
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  static constexpr const char* kEventKey = "game_unlock";
  std::string GetEventKey() const override { return kEventKey; }
  // ClearProperties sends the clearing visitor through these same calls. After it the 36
  // properties are empty and only game_name is left, so ToJson gives {"game_name":"..."} or, with
  // no name set, an empty string.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
  }
};

// Same 36 properties as game_loadover, so values can be copied across field by field. The two
// structs are unrelated types, and one can't be assigned to the other in a single statement.
struct game_loadstart final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  // Available on the loading events too. The record does not measure anything: unless the caller
  // assigns it, the key is missing.
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  static constexpr const char* kEventKey = "game_loadstart";
  std::string GetEventKey() const override { return kEventKey; }
  // As everywhere in this header, game_name is not visited here. VisitAll adds it after this
  // method returns; a call for it in VisitOwn would write the key twice.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
  }
};

// Same 36 properties as game_loadstart and no property for an outcome. game_loadfail, with its
// _case, is the record for a load that did not succeed.
struct game_loadover final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  // Independent of the field of the same name in game_loadstart. Nothing here subtracts one time
  // from another, so a load time has to be computed before it is assigned.
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  static constexpr const char* kEventKey = "game_loadover";
  std::string GetEventKey() const override { return kEventKey; }
  // A set value of 0 for _duration is kept: "_duration":0 appears in the JSON. To leave the key
  // out, reset the optional or don't assign it.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
  }
};

// The common 36 and _case, 37 in all. Apart from that one property it can be filled by the same
// code as game_loadstart and game_loadover.
struct game_loadfail final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  // Stands between mode_maxnum and _duration, not at the end. The underscore belongs to the key as
  // well, and the bare word could not be used for the field because case is a C++ keyword.
  std::string _case;
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> _current_diamond;
  std::optional<int> _current_gold;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  static constexpr const char* kEventKey = "game_loadfail";
  std::string GetEventKey() const override { return kEventKey; }
  // With mode_level 4, _case "timeout" and _duration 10, the writer gives
  // {"mode_level":4,"_case":"timeout","_duration":10}: the text is quoted, the numbers are not.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("_case", _case);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("_current_diamond", _current_diamond);
    v("_current_gold", _current_gold);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
  }
};

// Only three properties, all from the common part of the level records and in the same order.
// Neither _duration nor the activity_ keys exist here, so SetProperty refuses them.
struct game_click final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::optional<int> mode_difficulty;
  static constexpr const char* kEventKey = "game_click";
  std::string GetEventKey() const override { return kEventKey; }
  // With the mode unset and the level and difficulty at 5 and 1, the result is
  // {"mode_level":5,"mode_difficulty":1}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("mode_difficulty", mode_difficulty);
  }
};

// Twenty properties. It does not follow the 36 common ones: the activity_ keys, the counters, the
// _current_ pair and the two combat keys are all missing, and the numbers for the level's maximum
// and stars come after the model_ parameters.
struct game_round_start final : NewReportJsonPropertiesBase {
  // Comes before mode_level, so it is the first key when set. Only the two round records have it,
  // and it is a separate property from mode_level: neither is filled from the other.
  std::optional<int> _vr_mode_level;
  std::optional<int> mode_level;
  std::string mode_name;
  std::optional<int> mode_level_error;
  std::optional<int> mode_difficulty;
  std::optional<int> mode_level_progress;
  std::optional<int> mode_level_score;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> mode_level_maxscore;
  std::optional<int> mode_level_maxstar;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_difficulty;
  // Last own property here, while game_round_complete still adds mode_level_round_duration after
  // it.
  std::optional<int> mode_level_round;
  static constexpr const char* kEventKey = "game_round_start";
  std::string GetEventKey() const override { return kEventKey; }
  // There is no call for _duration, which game_round_complete has. A caller that sets it by name
  // on this record gets false.
  void VisitOwn(PropertyVisitor& v) override {
    v("_vr_mode_level", _vr_mode_level);
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("mode_level_error", mode_level_error);
    v("mode_difficulty", mode_difficulty);
    v("mode_level_progress", mode_level_progress);
    v("mode_level_score", mode_level_score);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_maxscore", mode_level_maxscore);
    v("mode_level_maxstar", mode_level_maxstar);
    v("mode_level_star", mode_level_star);
    v("mode_level_difficulty", mode_level_difficulty);
    v("mode_level_round", mode_level_round);
  }
};

// The twenty properties of game_round_start with two more: _duration after mode_level_score and
// mode_level_round_duration at the end. Code that fills the start record by name can fill this one
// too, but not the other way round.
struct game_round_complete final : NewReportJsonPropertiesBase {
  std::optional<int> _vr_mode_level;
  std::optional<int> mode_level;
  std::string mode_name;
  std::optional<int> mode_level_error;
  std::optional<int> mode_difficulty;
  std::optional<int> mode_level_progress;
  std::optional<int> mode_level_score;
  // One of two durations in the record. They are written under separate keys far apart in the
  // object, and the record does not check one against the other.
  std::optional<int> _duration;
  std::string mode_level_answer;
  std::string mode_level_name;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  std::optional<int> model_level_param4;
  std::optional<int> model_level_param5;
  std::optional<int> model_level_param6;
  std::optional<int> mode_level_maxscore;
  std::optional<int> mode_level_maxstar;
  std::optional<int> mode_level_star;
  std::optional<int> mode_level_difficulty;
  std::optional<int> mode_level_round;
  // game_quit and game_progress have this as well, there next to mode_level_round in the same way.
  std::optional<int> mode_level_round_duration;
  static constexpr const char* kEventKey = "game_round_complete";
  std::string GetEventKey() const override { return kEventKey; }
  // For mode_level_round 2, _duration 90 and mode_level_round_duration 25 the keys come out as
  // "_duration":90,"mode_level_round":2,"mode_level_round_duration":25, since _duration is visited
  // much earlier.
  void VisitOwn(PropertyVisitor& v) override {
    v("_vr_mode_level", _vr_mode_level);
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("mode_level_error", mode_level_error);
    v("mode_difficulty", mode_difficulty);
    v("mode_level_progress", mode_level_progress);
    v("mode_level_score", mode_level_score);
    v("_duration", _duration);
    v("mode_level_answer", mode_level_answer);
    v("mode_level_name", mode_level_name);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
    v("model_level_param4", model_level_param4);
    v("model_level_param5", model_level_param5);
    v("model_level_param6", model_level_param6);
    v("mode_level_maxscore", mode_level_maxscore);
    v("mode_level_maxstar", mode_level_maxstar);
    v("mode_level_star", mode_level_star);
    v("mode_level_difficulty", mode_level_difficulty);
    v("mode_level_round", mode_level_round);
    v("mode_level_round_duration", mode_level_round_duration);
  }
};

// 47 properties. item_cost also has 47, yet the lists differ: element_name and element_usetimes
// are here only, word_index_list and theme_index there only. A count that agrees does not mean the
// two can be swapped.
struct item_get final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  // item_number, item_count and item_id are three numbers in a row. Since they have one type, a
  // mix-up between them is not caught by the compiler.
  std::optional<int> item_number;
  std::optional<int> item_count;
  std::optional<int> item_id;
  std::optional<int> mode_difficulty;
  // The item_type numbers are spread over the record: item_type1 after mode_difficulty, item_type2
  // after develop_type3, item_type3 after mode_maxnum, and the last two after item_name. They are
  // numbers, while the similar develop_type properties are text.
  std::optional<int> item_type1;
  std::string economy_type;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // Placed between activity_param1 and mode_level_progress. The video records that have this
  // property also put it directly after activity_param1.
  std::string element_name;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::string item_game;
  std::string item_system;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::optional<int> item_type2;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> item_type3;
  std::string develop_name;
  // A number, found also in element_use and element_result. In this record it follows develop_name
  // and is separated from element_name by some twenty other keys.
  std::optional<int> element_usetimes;
  std::optional<int> _duration;
  std::optional<int> mode_level_index;
  std::string item_name;
  std::optional<int> item_type4;
  std::optional<int> item_type5;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // Must fit an int. Where int has 32 bits, SetProperty("item_uid", "3000000000") returns false
  // and keeps the old value, because the parser reports the overflow. login_uid in the login
  // records is text and has no such limit.
  std::optional<int> item_uid;
  static constexpr const char* kEventKey = "item_get";
  std::string GetEventKey() const override { return kEventKey; }
  // Setting item_id 7 and item_count 2 in that order still gives {"item_count":2,"item_id":7},
  // because item_count is visited first.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("item_number", item_number);
    v("item_count", item_count);
    v("item_id", item_id);
    v("mode_difficulty", mode_difficulty);
    v("item_type1", item_type1);
    v("economy_type", economy_type);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("item_game", item_game);
    v("item_system", item_system);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("item_type2", item_type2);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("item_type3", item_type3);
    v("develop_name", develop_name);
    v("element_usetimes", element_usetimes);
    v("_duration", _duration);
    v("mode_level_index", mode_level_index);
    v("item_name", item_name);
    v("item_type4", item_type4);
    v("item_type5", item_type5);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("item_uid", item_uid);
  }
};

// Like item_get without element_name and element_usetimes, but with word_index_list and
// theme_index at the end: 47 - 2 + 2 = 47.
struct item_cost final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  // The sign is the caller's choice. The field takes negative numbers as well as positive ones,
  // and nothing in the record turns a cost into a negative value.
  std::optional<int> item_number;
  std::optional<int> item_count;
  std::optional<int> item_id;
  std::optional<int> mode_difficulty;
  std::optional<int> item_type1;
  std::string economy_type;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  // item_game and item_system are two text properties side by side. item_use has only the first of
  // them, develop_use and develop_levelup have both.
  std::string item_game;
  std::string item_system;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::optional<int> item_type2;
  std::optional<int> mode_startnum;
  std::optional<int> mode_currentnum;
  std::optional<int> mode_maxnum;
  std::optional<int> item_type3;
  std::string develop_name;
  std::optional<int> _duration;
  std::optional<int> mode_level_index;
  std::string item_name;
  std::optional<int> item_type4;
  std::optional<int> item_type5;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> item_uid;
  // Comes after item_uid here. In the level records that have it, it stands after the combat keys
  // and before the model_ parameters instead.
  std::string word_index_list;
  std::optional<int> theme_index;
  static constexpr const char* kEventKey = "item_cost";
  std::string GetEventKey() const override { return kEventKey; }
  // Everything up to item_uid follows item_get apart from the two element_ keys. A property that
  // belongs to both events has to be added in both methods, at the matching place.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("item_number", item_number);
    v("item_count", item_count);
    v("item_id", item_id);
    v("mode_difficulty", mode_difficulty);
    v("item_type1", item_type1);
    v("economy_type", economy_type);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("item_game", item_game);
    v("item_system", item_system);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("item_type2", item_type2);
    v("mode_startnum", mode_startnum);
    v("mode_currentnum", mode_currentnum);
    v("mode_maxnum", mode_maxnum);
    v("item_type3", item_type3);
    v("develop_name", develop_name);
    v("_duration", _duration);
    v("mode_level_index", mode_level_index);
    v("item_name", item_name);
    v("item_type4", item_type4);
    v("item_type5", item_type5);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("item_uid", item_uid);
    v("word_index_list", word_index_list);
    v("theme_index", theme_index);
  }
};

// 43 properties. Compared with item_cost it lacks mode_level_progress, item_system, mode_startnum,
// mode_maxnum, word_index_list and theme_index and adds mode_level_rangzi and mode_level_player:
// 47 - 6 + 2 = 43.
struct item_use final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> item_number;
  std::optional<int> item_count;
  std::optional<int> item_id;
  std::optional<int> mode_difficulty;
  std::optional<int> item_type1;
  std::string economy_type;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> mode_level_score;
  std::string item_game;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::optional<int> item_type2;
  // Of the three counters in the item_get and item_cost records only this one is left, so it is
  // written without a start or a maximum beside it.
  std::optional<int> mode_currentnum;
  std::optional<int> item_type3;
  std::string develop_name;
  std::optional<int> _duration;
  std::optional<int> mode_level_index;
  std::string item_name;
  std::optional<int> item_type4;
  std::optional<int> item_type5;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> item_uid;
  // With mode_level_player this closes the record, after item_uid. In the level records the pair
  // comes right after combat_attribute; here item_uid stands between.
  std::optional<int> mode_level_rangzi;
  std::string mode_level_player;
  static constexpr const char* kEventKey = "item_use";
  std::string GetEventKey() const override { return kEventKey; }
  // After activity_param1 the walk goes straight to activity_step_old2. There is no
  // mode_level_progress, so code shared with item_get and item_cost must allow for SetProperty
  // returning false for it.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("item_number", item_number);
    v("item_count", item_count);
    v("item_id", item_id);
    v("mode_difficulty", mode_difficulty);
    v("item_type1", item_type1);
    v("economy_type", economy_type);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("item_game", item_game);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("item_type2", item_type2);
    v("mode_currentnum", mode_currentnum);
    v("item_type3", item_type3);
    v("develop_name", develop_name);
    v("_duration", _duration);
    v("mode_level_index", mode_level_index);
    v("item_name", item_name);
    v("item_type4", item_type4);
    v("item_type5", item_type5);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("item_uid", item_uid);
    v("mode_level_rangzi", mode_level_rangzi);
    v("mode_level_player", mode_level_player);
  }
};

// Only _duration and the two combat keys. inters_click and insert_show_level have the same three,
// and none of these records can name a level or mode.
struct tools_unlock final : NewReportJsonPropertiesBase {
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "tools_unlock";
  std::string GetEventKey() const override { return kEventKey; }
  // If all three are unset and game_name is empty, ToJson returns an empty string rather than {}.
  // With so few properties that case is easily reached.
  void VisitOwn(PropertyVisitor& v) override {
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Six properties. It is gaming with _case added between mode_name and _duration, so the reason
// stands in the middle of the object, not at the end.
struct tools_fail final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  // Free text with the same key as in game_loadfail and three of the res_ records. SetProperty
  // needs the underscore; "case" alone is not found.
  std::string _case;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "tools_fail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("_case", _case);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Eight properties. Unlike tools_fail it has no _case, and unlike tools_unlock it does have
// mode_level and mode_name.
struct tools_use final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::optional<int> mode_maxscore;
  // Followed at once by mode_progress, so here the two progress numbers are neighbours. In
  // game_pause, game_continue and game_quit they are far apart.
  std::optional<int> mode_level_progress;
  std::optional<int> mode_progress;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "tools_use";
  std::string GetEventKey() const override { return kEventKey; }
  // Values of 30 and 45 for the two progress fields give
  // "mode_level_progress":30,"mode_progress":45. Swapping the two lines would change only the
  // order; swapping the second arguments would change the meaning.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("mode_maxscore", mode_maxscore);
    v("mode_level_progress", mode_level_progress);
    v("mode_progress", mode_progress);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Fourteen properties and the only activity_ record here without _duration. It has none of the
// activity_step_ numbers either, so SetProperty refuses all of those names.
struct activity_warmup final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  // Follows activity_param directly, since activity_step_old, which stands between them in the
  // other activity_ records, is not present.
  std::string activity_param1;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // Last own property in each of the ten records whose names begin with activity_. A new property
  // added after it would break that common ending.
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_warmup";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("activity_param1", activity_param1);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// 21 properties, all of which activity_enter, activity_fail, activity_success, activity_reward and
// activity_complete contain as well. This makes it the list to compare those records with.
struct activity_unlock final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  // The new step comes before the old one in the JSON. activity_step_new2 and activity_step_new3
  // are written much later, after activity_param3, so the three new steps are not together.
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  // The second and third new steps follow activity_param3, while activity_step_old2 and
  // activity_step_old3 come before activity_param2. All six are set separately.
  std::optional<int> activity_step_new2;
  std::optional<int> activity_step_new3;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_unlock";
  std::string GetEventKey() const override { return kEventKey; }
  // Moving from step 1 to step 2 is reported as activity_step_old 1 and activity_step_new 2, and
  // the writer gives {"activity_step_new":2,"activity_step_old":1}: new first, because it is
  // visited first.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("activity_step_new2", activity_step_new2);
    v("activity_step_new3", activity_step_new3);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// 26 properties: the 21 of activity_unlock, the four from mode_level_skin to mode_difficulty after
// activity_param, and mode_level_index after _duration.
struct activity_enter final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> activity_step_new2;
  std::optional<int> activity_step_new3;
  std::optional<int> _duration;
  // Stands right after _duration, as mode_level_name does in activity_start and activity_success.
  // Those two don't have the index, and this record does not have the name.
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_enter";
  std::string GetEventKey() const override { return kEventKey; }
  // Since each activity_ record lists its keys itself, there is no shared helper that would carry
  // a change over. An edit to a common key must be repeated in each of them.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("activity_step_new2", activity_step_new2);
    v("activity_step_new3", activity_step_new3);
    v("_duration", _duration);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// 24 properties. Compared with activity_enter it drops activity_step_new2, activity_step_new3 and
// mode_level_index and gains mode_level_name: 26 - 3 + 1 = 24.
struct activity_start final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  // Only the first of the new steps exists here, while all three old ones do. Setting
  // activity_step_new2 by name returns false.
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> _duration;
  // Text, written between _duration and comat_effectiveness. mode_level_answer, which goes before
  // it in the level records, is not part of this one.
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_start";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("_duration", _duration);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// The 21 properties of activity_unlock and mode_level_progress. No _case or other text for the
// reason is among them, unlike game_loadfail and tools_fail.
struct activity_fail final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // Placed after activity_param1, the position it has in the common part of the level records too.
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> activity_step_new2;
  std::optional<int> activity_step_new3;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_fail";
  std::string GetEventKey() const override { return kEventKey; }
  // activity_step_new after activity_param and no mode_level_skin group between, in contrast to
  // activity_success. The two outcomes of an activity thus have different sets of keys.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("activity_step_new2", activity_step_new2);
    v("activity_step_new3", activity_step_new3);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// 28 properties: those of activity_enter without mode_level_index, and with mode_level_progress,
// mode_currentnum and mode_level_name: 26 - 1 + 3 = 28. All 22 of activity_fail are included.
struct activity_success final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> activity_step_new2;
  std::optional<int> activity_step_new3;
  // Present without mode_startnum and mode_maxnum. It is written after activity_step_new3 and
  // before _duration.
  std::optional<int> mode_currentnum;
  std::optional<int> _duration;
  std::string mode_level_name;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_success";
  std::string GetEventKey() const override { return kEventKey; }
  // Code that reports either outcome by property name can use the activity_fail names on both
  // records. The additional ones, such as mode_level_skin and mode_currentnum, are found only on
  // this one of the two.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("activity_step_new2", activity_step_new2);
    v("activity_step_new3", activity_step_new3);
    v("mode_currentnum", mode_currentnum);
    v("_duration", _duration);
    v("mode_level_name", mode_level_name);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// The 21 properties of activity_unlock and economy_type. There is no item_id or item_count, so a
// reward's contents can't be put into this record; item_get has those properties.
struct activity_reward final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  // Text, placed between activity_param and activity_step_new. In activity_complete it stands in
  // the same gap, with the item and ui properties around it.
  std::string economy_type;
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> activity_step_new2;
  std::optional<int> activity_step_new3;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_reward";
  std::string GetEventKey() const override { return kEventKey; }
  // With activity_name "x" and economy_type "gold" the writer gives
  // {"activity_name":"x","economy_type":"gold"}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("economy_type", economy_type);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("activity_step_new2", activity_step_new2);
    v("activity_step_new3", activity_step_new3);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// Eighteen properties: activity_unlock without its three activity_step_new numbers. Only old steps
// can be reported, so SetProperty refuses any new step.
struct activity_reset final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  // Follows activity_param directly here, since there is no new step in front of it.
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_reset";
  std::string GetEventKey() const override { return kEventKey; }
  // If a new step is ever added, activity_giveup shows the place: activity_step_new goes before
  // activity_step_old.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// Nineteen properties: those of activity_reset and activity_step_new. The numbered
// activity_step_new2 and activity_step_new3 of activity_unlock are missing.
struct activity_giveup final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  // The only new step in this record, against three old ones. activity_start has the same uneven
  // set.
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_giveup";
  std::string GetEventKey() const override { return kEventKey; }
  // After activity_param3 the walk goes on with _duration. In activity_unlock the second and third
  // new steps come between the two.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// 37 properties, the most of the activity_ records: the 21 of activity_unlock and sixteen more for
// level, item, ui, video and element. It is the only one of the ten with item_ keys.
struct activity_complete final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  // Three item numbers between mode_maxscore and mode_difficulty, the same place as in the item
  // records. Of the item_type numbers only item_type1 is present.
  std::optional<int> item_number;
  std::optional<int> item_count;
  std::optional<int> item_id;
  std::optional<int> mode_difficulty;
  std::optional<int> item_type1;
  std::string economy_type;
  std::string ui_name;
  std::string video_name;
  std::optional<int> game_total;
  // Refers to a separate key from game_name and is cleared with the other properties, whereas
  // game_name survives ClearProperties.
  std::string game_name_last;
  // Two lookalike pairs meet in this record: ui_name and ui_name_last, game_name and
  // game_name_last. SetProperty compares the full text, so the shorter name never matches the
  // longer one.
  std::string ui_name_last;
  std::optional<int> activity_step_new;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::string element_type;
  std::string element_name;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::optional<int> activity_step_new2;
  std::optional<int> activity_step_new3;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::string activity_father_name;
  static constexpr const char* kEventKey = "activity_complete";
  std::string GetEventKey() const override { return kEventKey; }
  // The additions are visited in two blocks. One lies between activity_param and
  // activity_step_new, the other, element_type and element_name, after activity_param1.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("item_number", item_number);
    v("item_count", item_count);
    v("item_id", item_id);
    v("mode_difficulty", mode_difficulty);
    v("item_type1", item_type1);
    v("economy_type", economy_type);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("game_total", game_total);
    v("game_name_last", game_name_last);
    v("ui_name_last", ui_name_last);
    v("activity_step_new", activity_step_new);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_type", element_type);
    v("element_name", element_name);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("activity_step_new2", activity_step_new2);
    v("activity_step_new3", activity_step_new3);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("activity_father_name", activity_father_name);
  }
};

// Four text properties and no numbers. The four live_activity_ records have identical lists, so
// they give the same JSON for the same values and can be told apart by GetEventKey only.
struct live_activity_start final : NewReportJsonPropertiesBase {
  std::string activity_name;
  // Here activity_mode1 comes before activity_mode2, and there is neither a plain activity_mode
  // nor an activity_mode3. Names taken over from the activity_ records are therefore partly
  // refused.
  std::string activity_mode1;
  std::string activity_mode2;
  // Text, so an id such as "0042" keeps its zeros and is written in quotes.
  std::string game_id;
  static constexpr const char* kEventKey = "live_activity_start";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("activity_name", activity_name);
    v("activity_mode1", activity_mode1);
    v("activity_mode2", activity_mode2);
    v("game_id", game_id);
  }
};

// Same list as live_activity_start. Nothing links a click to its start but the values: the caller
// has to put the same game_id into both records if they are to be matched.
struct live_activity_click final : NewReportJsonPropertiesBase {
  std::string activity_name;
  std::string activity_mode1;
  std::string activity_mode2;
  std::string game_id;
  static constexpr const char* kEventKey = "live_activity_click";
  std::string GetEventKey() const override { return kEventKey; }
  // Every property is text, so SetProperty can fail here for an unknown name only; any text fits.
  void VisitOwn(PropertyVisitor& v) override {
    v("activity_name", activity_name);
    v("activity_mode1", activity_mode1);
    v("activity_mode2", activity_mode2);
    v("game_id", game_id);
  }
};

// Same list as the other live_activity_ records, with no property for what changed. A new one
// would have to be added to the field list and to VisitOwn.
struct live_activity_update final : NewReportJsonPropertiesBase {
  std::string activity_name;
  std::string activity_mode1;
  std::string activity_mode2;
  // Last own key. ClearProperties empties it, so an update record that is cleared between reports
  // needs the id again.
  std::string game_id;
  static constexpr const char* kEventKey = "live_activity_update";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("activity_name", activity_name);
    v("activity_mode1", activity_mode1);
    v("activity_mode2", activity_mode2);
    v("game_id", game_id);
  }
};

// Same list as live_activity_start. There is no _duration, so the time between start and
// completion can't be reported in this record.
struct live_activity_complete final : NewReportJsonPropertiesBase {
  std::string activity_name;
  std::string activity_mode1;
  std::string activity_mode2;
  std::string game_id;
  static constexpr const char* kEventKey = "live_activity_complete";
  std::string GetEventKey() const override { return kEventKey; }
  // With activity_name "a" and game_id "g1" the result is {"activity_name":"a","game_id":"g1"},
  // the same as for the other three with these values.
  void VisitOwn(PropertyVisitor& v) override {
    v("activity_name", activity_name);
    v("activity_mode1", activity_mode1);
    v("activity_mode2", activity_mode2);
    v("game_id", game_id);
  }
};

// Fourteen properties, all of which develop_unlock, develop_use and develop_levelup contain as
// well. There is no mode_name among them; of the four develop_ records only develop_levelup has
// it.
struct develop_trail final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string economy_type;
  std::optional<int> mode_level_progress;
  std::string develop_type;
  // The one number among the develop_ properties. Text such as "2" is parsed and written without
  // quotes; "II" is refused by SetProperty.
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // Only the first three of the six model_ parameters exist in the develop_ records, and they come
  // last. SetProperty("model_level_param4", "1") returns false on each of them.
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  static constexpr const char* kEventKey = "develop_trail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("economy_type", economy_type);
    v("mode_level_progress", mode_level_progress);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
  }
};

// The fourteen properties of develop_trail with mode_maxscore and mode_difficulty added after
// mode_level: sixteen in all.
struct develop_unlock final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  // These two additions come before economy_type, so the shared keys from economy_type onwards
  // keep the order of develop_trail.
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string economy_type;
  std::optional<int> mode_level_progress;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  static constexpr const char* kEventKey = "develop_unlock";
  std::string GetEventKey() const override { return kEventKey; }
  // develop_name is visited after develop_type3 and right before _duration. In game_complete the
  // mode_ counters lie between them.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("economy_type", economy_type);
    v("mode_level_progress", mode_level_progress);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
  }
};

// 25 properties: the fourteen of develop_trail, ten item_ properties and develop_type4. Neither
// item_number nor item_count is included, unlike in the item records.
struct develop_use final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::optional<int> item_id;
  std::optional<int> item_type1;
  std::string economy_type;
  std::optional<int> mode_level_progress;
  std::string item_game;
  std::string item_system;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  // item_type2 and item_type3 come after develop_type3, item_type1 near the front and the last two
  // after item_name. All five are numbers.
  std::optional<int> item_type2;
  std::optional<int> item_type3;
  std::string develop_name;
  std::optional<int> _duration;
  std::string item_name;
  std::optional<int> item_type4;
  std::optional<int> item_type5;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  std::optional<int> item_uid;
  // After item_uid and before the model_ parameters. develop_levelup has nothing in this place,
  // and game_complete is the other record with the property.
  std::string develop_type4;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  static constexpr const char* kEventKey = "develop_use";
  std::string GetEventKey() const override { return kEventKey; }
  // With item_id 5, develop_type "sword" and develop_lv 2 the writer gives
  // {"item_id":5,"develop_type":"sword","develop_lv":2}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("item_id", item_id);
    v("item_type1", item_type1);
    v("economy_type", economy_type);
    v("mode_level_progress", mode_level_progress);
    v("item_game", item_game);
    v("item_system", item_system);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("item_type2", item_type2);
    v("item_type3", item_type3);
    v("develop_name", develop_name);
    v("_duration", _duration);
    v("item_name", item_name);
    v("item_type4", item_type4);
    v("item_type5", item_type5);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("item_uid", item_uid);
    v("develop_type4", develop_type4);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
  }
};

// Also 25 properties, but not the same ones as develop_use: mode_name is added after mode_level
// and develop_type4 is missing.
struct develop_levelup final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::optional<int> item_id;
  std::optional<int> item_type1;
  std::string economy_type;
  std::optional<int> mode_level_progress;
  std::string item_game;
  std::string item_system;
  std::string develop_type;
  // One number for the level. The record has no second field for the level before, so whether this
  // is the old or the new one is for the callers to keep uniform.
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::optional<int> item_type2;
  std::optional<int> item_type3;
  std::string develop_name;
  std::optional<int> _duration;
  std::string item_name;
  std::optional<int> item_type4;
  std::optional<int> item_type5;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // A number and therefore bound to the range of int, as in the item records. It is followed
  // directly by the model_ parameters.
  std::optional<int> item_uid;
  std::optional<int> model_level_param1;
  std::optional<int> model_level_param2;
  std::optional<int> model_level_param3;
  static constexpr const char* kEventKey = "develop_levelup";
  std::string GetEventKey() const override { return kEventKey; }
  // Apart from mode_name and develop_type4 the calls match those of develop_use in order, which
  // makes a line by line comparison of the two methods possible.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("item_id", item_id);
    v("item_type1", item_type1);
    v("economy_type", economy_type);
    v("mode_level_progress", mode_level_progress);
    v("item_game", item_game);
    v("item_system", item_system);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("item_type2", item_type2);
    v("item_type3", item_type3);
    v("develop_name", develop_name);
    v("_duration", _duration);
    v("item_name", item_name);
    v("item_type4", item_type4);
    v("item_type5", item_type5);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("item_uid", item_uid);
    v("model_level_param1", model_level_param1);
    v("model_level_param2", model_level_param2);
    v("model_level_param3", model_level_param3);
  }
};

// Nine properties starting with mode_name; there is no mode_level. The item numbers come before
// the text item_system.
struct skin_unlock final : NewReportJsonPropertiesBase {
  std::string mode_name;
  std::optional<int> item_number;
  std::optional<int> item_count;
  std::optional<int> item_id;
  std::string item_system;
  // Present without develop_type, develop_lv or develop_type3. SetProperty accepts this name and
  // refuses the other three.
  std::string develop_type2;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "skin_unlock";
  std::string GetEventKey() const override { return kEventKey; }
  // With item_id 9 and develop_type2 "hat" the writer gives {"item_id":9,"develop_type2":"hat"}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_name", mode_name);
    v("item_number", item_number);
    v("item_count", item_count);
    v("item_id", item_id);
    v("item_system", item_system);
    v("develop_type2", develop_type2);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Four of the nine properties of skin_unlock. It has no item_id, so in this record text in
// mode_name is all that can name something.
struct skin_use final : NewReportJsonPropertiesBase {
  std::string mode_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "skin_use";
  std::string GetEventKey() const override { return kEventKey; }
  // The same calls as gaming without the first one: mode_level is not part of the skin records.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_name", mode_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Two properties. Despite the name there is no element_name or element_type here; those are in
// element_use and element_result, and SetProperty refuses them on this record.
struct element_show final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string ui_name;
  static constexpr const char* kEventKey = "element_show";
  std::string GetEventKey() const override { return kEventKey; }
  // A ui_name "main" at level 0 gives {"mode_level":0,"ui_name":"main"}. The level is written,
  // because a set zero is not the same as an unset property.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("ui_name", ui_name);
  }
};

// Sixteen properties. Of the numbered activity_ keys none is present, only activity_name,
// activity_mode and activity_param.
struct ui_open final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  // This and ui_last_name three fields below are two separate keys with the same words in another
  // order. Both are text, so a value assigned to the wrong one raises no error.
  std::string ui_name_last;
  std::string ui_mode;
  std::string ui_mode_last;
  // Only this record has the property. It comes after ui_mode_last, not beside ui_name_last.
  std::string ui_last_name;
  std::optional<int> _duration;
  // Also used by the res_ records. Here it follows _duration and is the last own key.
  std::string res_name;
  static constexpr const char* kEventKey = "ui_open";
  std::string GetEventKey() const override { return kEventKey; }
  // Opening "shop" from "main" can give {"ui_name":"shop","ui_name_last":"main"}. The record does
  // not remember the previous screen; the caller has to supply it each time.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("ui_name_last", ui_name_last);
    v("ui_mode", ui_mode);
    v("ui_mode_last", ui_mode_last);
    v("ui_last_name", ui_last_name);
    v("_duration", _duration);
    v("res_name", res_name);
  }
};

// Eight properties, all of which ui_open has in the same order. The _last properties are missing,
// so a close event can't tell where the screen was opened from.
struct ui_close final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_param;
  std::string ui_name;
  std::string ui_mode;
  // Unset at first like all the others. No code here measures from ui_open to ui_close, so a time
  // has to be assigned by the caller.
  std::optional<int> _duration;
  static constexpr const char* kEventKey = "ui_close";
  std::string GetEventKey() const override { return kEventKey; }
  // Code that fills both ui_ records by name can use these eight names for either. Of the names in
  // ui_open, those for skin, error, score and difficulty are refused here.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_param", activity_param);
    v("ui_name", ui_name);
    v("ui_mode", ui_mode);
    v("_duration", _duration);
  }
};

// Twelve properties. element_result also has twelve, but only ten are shared: this one has
// mode_maxscore and mode_level_progress instead of result and activity_mode.
struct element_use final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  // Follows activity_name directly. There is no activity_mode between them, as there is in
  // element_result and the ui_ records.
  std::string activity_param;
  std::optional<int> mode_maxscore;
  std::string ui_name;
  std::string element_type;
  std::string element_name;
  std::optional<int> mode_level_progress;
  // A number whose value the caller keeps. The record does not count: a second report with the
  // same object repeats the old value unless it is changed.
  std::optional<int> element_usetimes;
  std::string element_event;
  std::optional<int> _duration;
  static constexpr const char* kEventKey = "element_use";
  std::string GetEventKey() const override { return kEventKey; }
  // With element_name "ok" and element_usetimes 3 the writer gives
  // {"element_name":"ok","element_usetimes":3}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_param", activity_param);
    v("mode_maxscore", mode_maxscore);
    v("ui_name", ui_name);
    v("element_type", element_type);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("element_usetimes", element_usetimes);
    v("element_event", element_event);
    v("_duration", _duration);
  }
};

// Twelve properties with result in front, so result is the first key of the object when it is set.
struct element_result final : NewReportJsonPropertiesBase {
  // Text, unlike login_result in the login records, which is a number. A 1 assigned through
  // SetProperty is written as "result":"1" with quotes.
  std::string result;
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_param;
  std::string ui_name;
  std::string element_type;
  std::string element_name;
  std::optional<int> element_usetimes;
  std::string element_event;
  std::optional<int> _duration;
  static constexpr const char* kEventKey = "element_result";
  std::string GetEventKey() const override { return kEventKey; }
  // From element_type to _duration the sequence is that of element_use without
  // mode_level_progress. An addition to both records belongs at the same point in each.
  void VisitOwn(PropertyVisitor& v) override {
    v("result", result);
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_param", activity_param);
    v("ui_name", ui_name);
    v("element_type", element_type);
    v("element_name", element_name);
    v("element_usetimes", element_usetimes);
    v("element_event", element_event);
    v("_duration", _duration);
  }
};

// One text property. A sorted list has to be joined into it by the caller, and quotes inside it
// are escaped, so it always comes out as a single string value.
struct game_ui_sort final : NewReportJsonPropertiesBase {
  std::string game_sort;
  static constexpr const char* kEventKey = "game_ui_sort";
  std::string GetEventKey() const override { return kEventKey; }
  // A value of "a,b" gives {"game_sort":"a,b"}. If it is empty, only game_name can be written, or
  // nothing at all.
  void VisitOwn(PropertyVisitor& v) override {
    v("game_sort", game_sort);
  }
};

// Three properties and no _case, which the other three res_ records have in front. A
// SetProperty("_case", ...) is refused here.
struct res_downloadstart final : NewReportJsonPropertiesBase {
  // gameres_name and res_name are separate keys, with _duration written between them. Both are
  // text, so mixing them up compiles.
  std::string gameres_name;
  std::optional<int> _duration;
  std::string res_name;
  static constexpr const char* kEventKey = "res_downloadstart";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("gameres_name", gameres_name);
    v("_duration", _duration);
    v("res_name", res_name);
  }
};

// Has _case as its first key, although the name does not speak of a failure. res_downloadfail and
// res_read_fail have the same four properties.
struct res_downloadover final : NewReportJsonPropertiesBase {
  std::string _case;
  std::string gameres_name;
  std::optional<int> _duration;
  std::string res_name;
  static constexpr const char* kEventKey = "res_downloadover";
  std::string GetEventKey() const override { return kEventKey; }
  // With _case "ok", _duration 12 and res_name "r1" the writer gives
  // {"_case":"ok","_duration":12,"res_name":"r1"}.
  void VisitOwn(PropertyVisitor& v) override {
    v("_case", _case);
    v("gameres_name", gameres_name);
    v("_duration", _duration);
    v("res_name", res_name);
  }
};

// Same list as res_downloadover, so the outcome of a download is told by which type was chosen,
// and the JSON itself need not show it.
struct res_downloadfail final : NewReportJsonPropertiesBase {
  // Unset when empty. A failure without a text here is still written with its other properties,
  // only without this key.
  std::string _case;
  std::string gameres_name;
  std::optional<int> _duration;
  std::string res_name;
  static constexpr const char* kEventKey = "res_downloadfail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("_case", _case);
    v("gameres_name", gameres_name);
    v("_duration", _duration);
    v("res_name", res_name);
  }
};

// Same list as res_downloadfail. Using one for the other gives the same JSON under a different
// event key, which the compiler can't notice.
struct res_read_fail final : NewReportJsonPropertiesBase {
  std::string _case;
  std::string gameres_name;
  // Must be a whole number within int. SetProperty refuses "0.8" and leaves the former value in
  // place.
  std::optional<int> _duration;
  std::string res_name;
  static constexpr const char* kEventKey = "res_read_fail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("_case", _case);
    v("gameres_name", gameres_name);
    v("_duration", _duration);
    v("res_name", res_name);
  }
};

// One text property, the same in all three mail_ records. They differ in type and key only.
struct mail_check final : NewReportJsonPropertiesBase {
  // Being text, an id such as "007" keeps its zeros and is written as "mail_id":"007".
  std::string mail_id;
  static constexpr const char* kEventKey = "mail_check";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mail_id", mail_id);
  }
};

// Same single property as mail_check. One record stands for one mail; several ids would have to
// share the one string or go into several records.
struct mail_delete final : NewReportJsonPropertiesBase {
  std::string mail_id;
  static constexpr const char* kEventKey = "mail_delete";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mail_id", mail_id);
  }
};

// Same single property as mail_check and mail_delete. With the id empty and no game_name, ToJson
// returns an empty string.
struct mail_receive final : NewReportJsonPropertiesBase {
  std::string mail_id;
  static constexpr const char* kEventKey = "mail_receive";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mail_id", mail_id);
  }
};

// 34 properties, the same list as video_noAds and video_fail. The other video_ records are this
// list with a few additions or omissions, so it is the one to compare them with.
struct video_show final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // Between activity_param1 and mode_level_progress. element_type, which goes before it in
  // element_use, is not part of the video records.
  std::string element_name;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  // Present without ui_mode. ui_open has both, so a value meant for the current mode has no place
  // here.
  std::string ui_mode_last;
  // Written before _duration, while video_param1 and video_param2 come after it. These are three
  // separate text keys.
  std::string video_param;
  std::optional<int> _duration;
  std::string video_param1;
  std::string video_param2;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "video_show";
  std::string GetEventKey() const override { return kEventKey; }
  // With ui_name "shop", video_name "v1" and video_param1 "a", the writer gives
  // {"ui_name":"shop","video_name":"v1","video_param1":"a"}. Properties of the level are simply
  // absent when the video is not tied to one.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Same 34 properties as video_show. The key has a capital A, and keys are compared as exact text,
// so a look-up with video_noads does not match it.
struct video_noAds final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::string element_name;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::string ui_mode_last;
  // Free text. Numbers can be given as text, but they are written in quotes, since the visitor
  // goes by the field's type and not by what the text looks like.
  std::string video_param;
  std::optional<int> _duration;
  std::string video_param1;
  std::string video_param2;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "video_noAds";
  std::string GetEventKey() const override { return kEventKey; }
  // The calls repeat those of video_show one for one. A property added to one of the two and not
  // the other would end their common format without any message from the compiler.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Same 34 properties as video_show. There is no _case as in the res_ records and no error number,
// apart from mode_level_error in the level part.
struct video_fail final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::string element_name;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::string ui_mode_last;
  std::string video_param;
  // Between video_param and video_param1, as in the other video_ records. It is a number while its
  // neighbours are text.
  std::optional<int> _duration;
  std::string video_param1;
  std::string video_param2;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "video_fail";
  std::string GetEventKey() const override { return kEventKey; }
  // An order kept from video_show. Reports of the same video can be built by one routine that sets
  // the properties by name, as each name valid there is valid here.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// 37 properties: the 34 of video_show and three more, mode_level_score after activity_param3,
// mode_level_name after _duration and mode_level_index after video_param2.
struct video_click final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::string element_name;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  // Of the video_ records only this one has the score. It stands where the level records have it,
  // after activity_param3.
  std::optional<int> mode_level_score;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::string ui_mode_last;
  std::string video_param;
  std::optional<int> _duration;
  // Splits _duration from video_param1, which are neighbours in the other video_ records.
  std::string mode_level_name;
  std::string video_param1;
  std::string video_param2;
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "video_click";
  std::string GetEventKey() const override { return kEventKey; }
  // Filling the record by the names of video_show works throughout. The reverse fails for
  // mode_level_score, mode_level_name and mode_level_index.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("mode_level_score", mode_level_score);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("mode_level_name", mode_level_name);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// The shortest video_ record with 27 properties. Of the 34 in video_show it lacks the four from
// mode_level_skin to mode_difficulty, mode_level_progress and the two combat keys: 34 - 7 = 27.
struct video_play final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // Followed by activity_step_old2 here, because mode_level_progress is missing, as it is in
  // video_unable.
  std::string element_name;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::string ui_mode_last;
  std::string video_param;
  std::optional<int> _duration;
  std::string video_param1;
  // The last own key, since the two combat keys that follow it in the other video_ records are not
  // there.
  std::string video_param2;
  static constexpr const char* kEventKey = "video_play";
  std::string GetEventKey() const override { return kEventKey; }
  // Code shared by the video_ records should not treat a false from SetProperty as a bad value
  // without looking at the name: seven names of video_show don't exist in this record.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
  }
};

// 36 properties: the 34 of video_show, mode_level_index after video_param2 and user_group_level at
// the end.
struct video_success final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  std::string element_name;
  std::optional<int> mode_level_progress;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::string ui_mode_last;
  std::string video_param;
  std::optional<int> _duration;
  std::string video_param1;
  std::string video_param2;
  // Before the two combat keys, the same place as in video_click. That record has the level's name
  // and score as well, this one does not.
  std::optional<int> mode_level_index;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  // Follows combat_attribute. Of the records outside the level group this is the only one with the
  // property, and here it comes without tip_word and solution_num.
  std::optional<int> user_group_level;
  static constexpr const char* kEventKey = "video_success";
  std::string GetEventKey() const override { return kEventKey; }
  // With video_name "v1", mode_level_index 6 and user_group_level 2 the writer gives
  // {"video_name":"v1","mode_level_index":6,"user_group_level":2}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("mode_level_progress", mode_level_progress);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
    v("mode_level_index", mode_level_index);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
    v("user_group_level", user_group_level);
  }
};

// 33 properties: video_show without mode_level_progress. Everything else has the same order.
struct video_unable final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string activity_name;
  std::string activity_mode;
  std::string activity_mode1;
  std::string activity_param;
  std::string mode_level_skin;
  std::optional<int> mode_level_error;
  std::optional<int> mode_maxscore;
  std::optional<int> mode_difficulty;
  std::string ui_name;
  std::string video_name;
  std::optional<int> activity_step_old;
  std::string activity_param1;
  // With no progress in between, activity_step_old2 is the next key.
  std::string element_name;
  std::optional<int> activity_step_old2;
  std::optional<int> activity_step_old3;
  std::string activity_param2;
  std::string activity_mode3;
  std::string activity_mode2;
  std::string activity_param3;
  std::string develop_type;
  std::optional<int> develop_lv;
  std::string develop_type2;
  std::string develop_type3;
  std::string develop_name;
  std::string ui_mode_last;
  std::string video_param;
  std::optional<int> _duration;
  std::string video_param1;
  std::string video_param2;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "video_unable";
  std::string GetEventKey() const override { return kEventKey; }
  // The four level properties from mode_level_skin to mode_difficulty are kept here, unlike in
  // video_play, which also lacks the progress.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("activity_name", activity_name);
    v("activity_mode", activity_mode);
    v("activity_mode1", activity_mode1);
    v("activity_param", activity_param);
    v("mode_level_skin", mode_level_skin);
    v("mode_level_error", mode_level_error);
    v("mode_maxscore", mode_maxscore);
    v("mode_difficulty", mode_difficulty);
    v("ui_name", ui_name);
    v("video_name", video_name);
    v("activity_step_old", activity_step_old);
    v("activity_param1", activity_param1);
    v("element_name", element_name);
    v("activity_step_old2", activity_step_old2);
    v("activity_step_old3", activity_step_old3);
    v("activity_param2", activity_param2);
    v("activity_mode3", activity_mode3);
    v("activity_mode2", activity_mode2);
    v("activity_param3", activity_param3);
    v("develop_type", develop_type);
    v("develop_lv", develop_lv);
    v("develop_type2", develop_type2);
    v("develop_type3", develop_type3);
    v("develop_name", develop_name);
    v("ui_mode_last", ui_mode_last);
    v("video_param", video_param);
    v("_duration", _duration);
    v("video_param1", video_param1);
    v("video_param2", video_param2);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Six properties: those of gaming with video_name after mode_name. insert_nonet and insert_select
// have the same list, and only the event key tells the three apart.
struct insert_all final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string video_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "insert_all";
  std::string GetEventKey() const override { return kEventKey; }
  // With mode_level 2 and video_name "i1" the writer gives {"mode_level":2,"video_name":"i1"}.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("video_name", video_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Same six properties as insert_all. The JSON has no key that states why this event was chosen
// over the other; that lies in the event key alone.
struct insert_nonet final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  // The same property name as in the video_ records, so one routine that sets it by name serves
  // both groups.
  std::string video_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "insert_nonet";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("video_name", video_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Same six properties as insert_all and insert_nonet. A change to the format of one is not carried
// over to the other two.
struct insert_select final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string video_name;
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "insert_select";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("video_name", video_name);
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Six properties like insert_all, but not the same six: mode_level_progress and video_param1 are
// here and the two combat keys are not.
struct insert_show final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  std::string video_name;
  std::optional<int> mode_level_progress;
  std::optional<int> _duration;
  // Present without video_param and video_param2. SetProperty accepts this name with its digit and
  // refuses the other two.
  std::string video_param1;
  static constexpr const char* kEventKey = "insert_show";
  std::string GetEventKey() const override { return kEventKey; }
  // Progress 80 and duration 5 come out as "mode_level_progress":80,"_duration":5, both before
  // video_param1.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
    v("video_name", video_name);
    v("mode_level_progress", mode_level_progress);
    v("_duration", _duration);
    v("video_param1", video_param1);
  }
};

// Only _duration and the combat keys. The event key begins with inters_, not insert_ like its
// neighbours, and has to be kept so in the struct, in kEventKey and in kAllEventKeys.
struct inters_click final : NewReportJsonPropertiesBase {
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "inters_click";
  std::string GetEventKey() const override { return kEventKey; }
  // No call for video_name, which insert_all, insert_nonet, insert_select and insert_show have; a
  // click can't name its video in this record.
  void VisitOwn(PropertyVisitor& v) override {
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Only _duration and the combat keys. Although the name extends insert_show, it shares just
// _duration with it and has no mode_level.
struct insert_show_level final : NewReportJsonPropertiesBase {
  // First key of the object when set. Reset it or leave it unassigned if there is no time to
  // report, since 0 would be written as a value.
  std::optional<int> _duration;
  std::optional<int> comat_effectiveness;
  std::string combat_attribute;
  static constexpr const char* kEventKey = "insert_show_level";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("_duration", _duration);
    v("comat_effectiveness", comat_effectiveness);
    v("combat_attribute", combat_attribute);
  }
};

// Two properties, mode_level and mode_name. There is no _duration, so the length of the display
// can't be given here; insert_show has that property.
struct insert_close final : NewReportJsonPropertiesBase {
  std::optional<int> mode_level;
  std::string mode_name;
  static constexpr const char* kEventKey = "insert_close";
  std::string GetEventKey() const override { return kEventKey; }
  // If both are unset the object holds game_name only, and without that ToJson returns an empty
  // string, which a caller has to be ready for.
  void VisitOwn(PropertyVisitor& v) override {
    v("mode_level", mode_level);
    v("mode_name", mode_name);
  }
};

// Uses the login_ properties although its own name begins with tcp_. One number stands between two
// text fields.
struct tcp_delay final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // A whole number; the code does not state the unit. SetProperty refuses text with one attached,
  // such as "35ms", because characters are left after the digits.
  std::optional<int> login_delaytime;
  // Plain text that is neither parsed nor checked. An address is written as given, and this is the
  // only record with the key.
  std::string login_ip;
  static constexpr const char* kEventKey = "tcp_delay";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_delaytime", login_delaytime);
    v("login_ip", login_ip);
  }
};

// Two properties, the user id as text and the result as a number.
struct login_register final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // A number, whereas result in element_result, login_ReportGameNetInfo and
  // engine_online_config_params is text under another key. "ok" is refused here and accepted
  // there.
  std::optional<int> login_result;
  static constexpr const char* kEventKey = "login_register";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_result", login_result);
  }
};

// The user id alone. Twelve login_ records have this single property; they give the same JSON for
// the same id and differ in their event key, so the choice of type carries the whole message.
struct login_bind final : NewReportJsonPropertiesBase {
  // Text, so ids longer than an int can hold and ids with letters are kept as they are.
  std::string login_uid;
  static constexpr const char* kEventKey = "login_bind";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. login_fail, by contrast, has a message too, so the two outcomes don't share
// one format.
struct login_success final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_success";
  std::string GetEventKey() const override { return kEventKey; }
  // An id of "u1" gives {"login_uid":"u1"}; with game_name "g" set as well it gives
  // {"login_uid":"u1","game_name":"g"}.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. The name differs from login_focusupload in its ending only, and mixing up the
// two types compiles and yields the same JSON.
struct login_focusupdate final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_focusupdate";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone, the counterpart in form to login_focusupdate. Check the key, not the JSON,
// when testing which of the two was used.
struct login_focusupload final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_focusupload";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. The key is longer than the usual pattern but follows the same rule: struct
// name, kEventKey and the entry in kAllEventKeys are one text.
struct login_syndata_actionsuccess final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_syndata_actionsuccess";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. No login_fsmname here, which login_enterfsm and login_leavefsm have, so a
// state's name can't be added by SetProperty.
struct login_syndata_fsmsuccess final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_syndata_fsmsuccess";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. Request, success and fail are three separate types; nothing in them connects
// a result with its request except an equal login_uid.
struct login_download_request final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_download_request";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. There is no size or time among the properties, and login_delaytime is refused
// here.
struct login_download_success final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_download_success";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. Unlike login_fail it has no login_errormsg, so the cause of a failed download
// can't be put into this record.
struct login_download_fail final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_download_fail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone, the same form as login_download_request. The direction is told by the event
// key only.
struct login_upload_request final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_upload_request";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone. If the id is empty and no game_name is set, ToJson returns an empty string
// and the event has no body.
struct login_upload_success final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_upload_success";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// The user id alone, without login_errormsg or login_errorcode; login_nethttperror is the record
// with the user id and a code.
struct login_upload_fail final : NewReportJsonPropertiesBase {
  std::string login_uid;
  static constexpr const char* kEventKey = "login_upload_fail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
  }
};

// Four properties: the user id and three numbers. login_register has the first two of them.
struct login_request final : NewReportJsonPropertiesBase {
  std::string login_uid;
  std::optional<int> login_result;
  std::optional<int> login_delaytime;
  // A number and only present in this record. Its meaning is not given by any enumeration here, so
  // callers must agree on the values.
  std::optional<int> login_type;
  static constexpr const char* kEventKey = "login_request";
  std::string GetEventKey() const override { return kEventKey; }
  // With login_result 0 the key is written as "login_result":0. Leaving it unset is different:
  // then the JSON has no login_result at all.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_result", login_result);
    v("login_delaytime", login_delaytime);
    v("login_type", login_type);
  }
};

// The user id and a message. There is no login_result or code; login_sdk is the similar record
// that adds the result.
struct login_fail final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // The message may hold quotes, backslashes or line breaks: the writer escapes them, so a text
  // like a "b" becomes "a \"b\"" in the JSON.
  std::string login_errormsg;
  static constexpr const char* kEventKey = "login_fail";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_errormsg", login_errormsg);
  }
};

// Nine properties, the state's name first. login_leavefsm has only the first two, so the details
// belong to entering and not to leaving.
struct login_enterfsm final : NewReportJsonPropertiesBase {
  std::string login_fsmname;
  std::string login_uid;
  std::optional<int> login_result;
  // The delay, the two times and the two intervals are separate numbers. None is computed from the
  // others here: a difference of 40 between the times does not fill a delay of 40.
  std::optional<int> login_delaytime;
  // Text in the midst of numbers, shared with login_startsyndata. It is written as it was
  // assigned, only escaped.
  std::string login_verify;
  // An int, so a time counted from a distant start may not fit. As text, a value beyond the range
  // is refused by SetProperty and the old one is kept.
  std::optional<int> login_sendtime;
  std::optional<int> login_receivetime;
  std::optional<int> login_interval1;
  std::optional<int> login_interval2;
  static constexpr const char* kEventKey = "login_enterfsm";
  std::string GetEventKey() const override { return kEventKey; }
  // With login_fsmname "load", login_uid "u1" and login_interval1 20 the writer gives
  // {"login_fsmname":"load","login_uid":"u1","login_interval1":20}.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_fsmname", login_fsmname);
    v("login_uid", login_uid);
    v("login_result", login_result);
    v("login_delaytime", login_delaytime);
    v("login_verify", login_verify);
    v("login_sendtime", login_sendtime);
    v("login_receivetime", login_receivetime);
    v("login_interval1", login_interval1);
    v("login_interval2", login_interval2);
  }
};

// The first two properties of login_enterfsm in the same order. The state has to be named again,
// since the two records share no data.
struct login_leavefsm final : NewReportJsonPropertiesBase {
  std::string login_fsmname;
  std::string login_uid;
  static constexpr const char* kEventKey = "login_leavefsm";
  std::string GetEventKey() const override { return kEventKey; }
  // login_fsmname is visited before login_uid, so these two records are the only ones with
  // login_uid as second key instead of first.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_fsmname", login_fsmname);
    v("login_uid", login_uid);
  }
};

// Three properties: login_fail with login_result added. The message comes before the number.
struct login_sdk final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // Independent of login_result. Both can be set, or only one; the record does not clear the
  // message when the result stands for success.
  std::string login_errormsg;
  std::optional<int> login_result;
  static constexpr const char* kEventKey = "login_sdk";
  std::string GetEventKey() const override { return kEventKey; }
  // With result 1 and no message the writer gives {"login_uid":"u1","login_result":1} for the user
  // id "u1".
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_errormsg", login_errormsg);
    v("login_result", login_result);
  }
};

// Two text properties, login_uid and login_usreid, which are separate keys and both may be set.
struct login_startserver final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // The key is written exactly as spelled here, and SetProperty finds it only under this spelling.
  // Changing the letters would change the JSON.
  std::string login_usreid;
  static constexpr const char* kEventKey = "login_startserver";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_usreid", login_usreid);
  }
};

// Five properties: the three of login_sdk in the same order, then two more numbers.
struct login_server final : NewReportJsonPropertiesBase {
  std::string login_uid;
  std::string login_errormsg;
  std::optional<int> login_result;
  // An int although the name reads like a yes or no. SetProperty takes "1" and refuses "true",
  // since that word is understood for std::optional<bool> only, and no property in this header has
  // that type.
  std::optional<int> login_isnewplayer;
  std::optional<int> login_isnewdevice;
  static constexpr const char* kEventKey = "login_server";
  std::string GetEventKey() const override { return kEventKey; }
  // With login_result 1, login_isnewplayer 0 and login_isnewdevice 1, all three keys are written;
  // the 0 is a statement of its own and not left out.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_errormsg", login_errormsg);
    v("login_result", login_result);
    v("login_isnewplayer", login_isnewplayer);
    v("login_isnewdevice", login_isnewdevice);
  }
};

// Five properties. login_isnewplayer is shared with login_server, but login_isnewdevice is not;
// login_isfocusupdate is in this record only.
struct login_startsyndata final : NewReportJsonPropertiesBase {
  std::string login_uid;
  std::optional<int> login_isnewplayer;
  // A number like login_isnewplayer, so assign 0 or 1 in code. A bool assigned to it is converted
  // to 0 or 1 and written as a number, not as true or false.
  std::optional<int> login_isfocusupdate;
  std::optional<int> login_delaytime;
  std::string login_verify;
  static constexpr const char* kEventKey = "login_startsyndata";
  std::string GetEventKey() const override { return kEventKey; }
  // login_verify comes last here, after login_delaytime. In login_enterfsm it also follows that
  // property, with four more numbers after it.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_isnewplayer", login_isnewplayer);
    v("login_isfocusupdate", login_isfocusupdate);
    v("login_delaytime", login_delaytime);
    v("login_verify", login_verify);
  }
};

// Two user ids, the present one first. login_userid_change has the same two properties under
// another event key.
struct login_SynDatachangeuser final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // Like login_uid it is text. Both are filled by the caller: the record does not move the old
  // login_uid over when a new one is assigned.
  std::string login_lastuid;
  // Mixed upper and lower case, unlike most of the keys. Comparisons of the text are exact, so the
  // capitals must be kept in every place the key is used.
  static constexpr const char* kEventKey = "login_SynDatachangeuser";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_lastuid", login_lastuid);
  }
};

// Same two properties as login_SynDatachangeuser, so the JSON is the same for the same ids.
struct login_userid_change final : NewReportJsonPropertiesBase {
  std::string login_uid;
  std::string login_lastuid;
  static constexpr const char* kEventKey = "login_userid_change";
  std::string GetEventKey() const override { return kEventKey; }
  // A change from "u1" to "u2" with these fields is {"login_uid":"u2","login_lastuid":"u1"}: the
  // new id comes first.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_lastuid", login_lastuid);
  }
};

// The user id and a list of keys. This struct is spelled synData with a capital D, while the next
// one has syndata; the two names must not be made alike in one place only.
struct login_synData_needUpdateData final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // One string for all the keys. The writer does not split or order it, so "a,b" becomes
  // "login_keys":"a,b" and not an array.
  std::string login_keys;
  static constexpr const char* kEventKey = "login_synData_needUpdateData";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_keys", login_keys);
  }
};

// Same two properties as login_synData_needUpdateData, for a separate event. The direction is told
// by the event key only.
struct login_syndata_needuploaddata final : NewReportJsonPropertiesBase {
  std::string login_uid;
  std::string login_keys;
  static constexpr const char* kEventKey = "login_syndata_needuploaddata";
  std::string GetEventKey() const override { return kEventKey; }
  // An empty login_keys is left out, so a JSON without the key can mean an empty list as well as a
  // list that was never set.
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_keys", login_keys);
  }
};

// The user id and a numeric code, with no message text. login_errormsg is refused by SetProperty
// here.
struct login_nethttperror final : NewReportJsonPropertiesBase {
  std::string login_uid;
  // Also in login_ReportGameNetInfo. A number such as 404 is written without quotes, and a code of
  // 0 is written too once it is assigned.
  std::optional<int> login_errorcode;
  static constexpr const char* kEventKey = "login_nethttperror";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("login_uid", login_uid);
    v("login_errorcode", login_errorcode);
  }
};

// The only record without properties of its own. Its JSON can hold game_name and nothing else.
struct user_level_update final : NewReportJsonPropertiesBase {
  static constexpr const char* kEventKey = "user_level_update";
  std::string GetEventKey() const override { return kEventKey; }
  // The override must exist even though it is empty, because VisitOwn is pure virtual in the base
  // and the struct could not be created without it. ToJson then gives {"game_name":"g"} for the
  // name "g" and an empty string without a name.
  void VisitOwn(PropertyVisitor&) override {}
};

// An id as a number and a message as text. Both keys start with engine_, so the login_ names for
// code and message are not found here.
struct engine_error final : NewReportJsonPropertiesBase {
  std::optional<int> engine_errorid;
  std::string engine_errormsg;
  static constexpr const char* kEventKey = "engine_error";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("engine_errorid", engine_errorid);
    v("engine_errormsg", engine_errormsg);
  }
};

// One text property that takes the whole content as a single string.
struct engine_save_userdata final : NewReportJsonPropertiesBase {
  // If the caller puts JSON in here, it stays text: {"a":1} is written as "{\"a\":1}", so a reader
  // has to parse the value a second time.
  std::string engine_data_info;
  static constexpr const char* kEventKey = "engine_save_userdata";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("engine_data_info", engine_data_info);
  }
};

// Six properties. It is the only login_ record without login_uid, so a SetProperty for that name
// returns false although it works on all the others.
struct login_ReportGameNetInfo final : NewReportJsonPropertiesBase {
  // Text, and the first key. The login_result number of the other login_ records does not exist
  // here.
  std::string result;
  std::string login_errormsg;
  std::optional<int> login_errorcode;
  // This and login_nettype are plain numbers. No unit and no list of network kinds is fixed here,
  // so writer and reader of the event must agree on them.
  std::optional<int> login_time;
  std::optional<int> login_nettype;
  // Written as text with the slashes unchanged, because the escaping touches only quotes,
  // backslashes and control characters.
  std::string login_url;
  static constexpr const char* kEventKey = "login_ReportGameNetInfo";
  std::string GetEventKey() const override { return kEventKey; }
  // With result "fail", login_errorcode 500 and login_time 30 the writer gives
  // {"result":"fail","login_errorcode":500,"login_time":30}.
  void VisitOwn(PropertyVisitor& v) override {
    v("result", result);
    v("login_errormsg", login_errormsg);
    v("login_errorcode", login_errorcode);
    v("login_time", login_time);
    v("login_nettype", login_nettype);
    v("login_url", login_url);
  }
};

// Three text properties with result in front. A record added after this one also needs its key at
// the end of kAllEventKeys to keep that list in class order.
struct engine_online_config_params final : NewReportJsonPropertiesBase {
  std::string result;
  std::string parameter_name;
  // Text in spite of its name. A value "0012" keeps its zeros, and SetProperty accepts anything,
  // digits or not.
  std::string serial_num;
  static constexpr const char* kEventKey = "engine_online_config_params";
  std::string GetEventKey() const override { return kEventKey; }
  void VisitOwn(PropertyVisitor& v) override {
    v("result", result);
    v("parameter_name", parameter_name);
    v("serial_num", serial_num);
  }
};

// Every event key, in the order of the classes above.
inline constexpr const char* kAllEventKeys[] = {
    "start",
    "gaming",
    "start_first",
    "mode_start",
    "mode_gaming",
    "game_start",
    "level_gaming",
    "game_complete",
    "game_fail",
    "game_draw",
    "game_revive",
    "game_pause",
    "game_continue",
    "game_quit",
    "game_skip",
    "game_progress",
    "game_foul",
    "game_foreground",
    "game_background",
    "game_unlock",
    "game_loadstart",
    "game_loadover",
    "game_loadfail",
    "game_click",
    "game_round_start",
    "game_round_complete",
    "item_get",
    "item_cost",
    "item_use",
    "tools_unlock",
    "tools_fail",
    "tools_use",
    "activity_warmup",
    "activity_unlock",
    "activity_enter",
    "activity_start",
    "activity_fail",
    "activity_success",
    "activity_reward",
    "activity_reset",
    "activity_giveup",
    "activity_complete",
    "live_activity_start",
    "live_activity_click",
    "live_activity_update",
    "live_activity_complete",
    "develop_trail",
    "develop_unlock",
    "develop_use",
    "develop_levelup",
    "skin_unlock",
    "skin_use",
    "element_show",
    "ui_open",
    "ui_close",
    "element_use",
    "element_result",
    "game_ui_sort",
    "res_downloadstart",
    "res_downloadover",
    "res_downloadfail",
    "res_read_fail",
    "mail_check",
    "mail_delete",
    "mail_receive",
    "video_show",
    "video_noAds",
    "video_fail",
    "video_click",
    "video_play",
    "video_success",
    "video_unable",
    "insert_all",
    "insert_nonet",
    "insert_select",
    "insert_show",
    "inters_click",
    "insert_show_level",
    "insert_close",
    "tcp_delay",
    "login_register",
    "login_bind",
    "login_success",
    "login_focusupdate",
    "login_focusupload",
    "login_syndata_actionsuccess",
    "login_syndata_fsmsuccess",
    "login_download_request",
    "login_download_success",
    "login_download_fail",
    "login_upload_request",
    "login_upload_success",
    "login_upload_fail",
    "login_request",
    "login_fail",
    "login_enterfsm",
    "login_leavefsm",
    "login_sdk",
    "login_startserver",
    "login_server",
    "login_startsyndata",
    "login_SynDatachangeuser",
    "login_userid_change",
    "login_synData_needUpdateData",
    "login_syndata_needuploaddata",
    "login_nethttperror",
    "user_level_update",
    "engine_error",
    "engine_save_userdata",
    "login_ReportGameNetInfo",
    "engine_online_config_params",
};

}  // namespace ZanthSDK::NewReport::JsonProperties
