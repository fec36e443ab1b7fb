#pragma once
// A/B-test channel selection: the channel (A..Z, or none) of an installation,
// kept stable across app updates through a mapping from the previous
// version's channels to the current ones.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

enum class ChannelID : int { None = -1, A = 0, Z = 25 };

struct AbElement {
  ChannelID channelID = ChannelID::None;
  std::string name() const;  // "<letter>包", empty for None
  friend bool operator==(const AbElement& a, const AbElement& b) { return a.channelID == b.channelID; }
};

struct ABData {
  std::vector<AbElement> abElements;  // A..Z, then None
  ABData();
};

enum class ABVersionEnum { Last = 0, Current = 1, Old = 2 };

struct ABVersionInfo {
  std::string versionName;
  ABData data;
};

struct MappingItemData {
  AbElement from;
  AbElement to;
};

struct ABMappingData {
  std::vector<MappingItemData> mappingItemDatas;
  std::vector<AbElement> currentABelements;
};

class ABTestManager {
 public:
  static ABTestManager& Instance();

  std::map<ABVersionEnum, ABVersionInfo> aBVersionInfos;
  std::map<ABVersionEnum, int> currentIndex;
  ABMappingData mappingData;
  std::vector<std::pair<AbElement, AbElement>> elementDic;  // from -> to, one per source channel
  std::map<int, AbElement> runTimeMapping;                  // from channel -> target

  ABTestManager();
  // False (and an error line) when two mapping items share a source channel;
  // the later one is not added.
  bool Init();
  void SetMappingData(const AbElement& from, const AbElement& to);
  bool RemoveConnection(const AbElement& from) const;
  void RemoveMappingData(const AbElement& from);
  void Save() {}
};

class ABTestRunTime {
 public:
  static ABTestRunTime* I();
  // The first instance stays; later ones are refused.
  static bool Create(std::optional<ABMappingData> mapping);

  std::optional<ABMappingData> mappingData;
  std::optional<int> channelID;

  int SetAB();

 private:
  void PickFromCurrentList(int c);
  void SetSdkChannel(int id);
};

}  // namespace Tolvane
