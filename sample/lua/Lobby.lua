-- The LuaBehaviour of Scenes/Lobby calls Awake and Start.
Lobby = {}

local Find, Settings = Game.Find, Engine.StoredSettings
local CARD_SPACING = 410
local lobby

local function AddCard(carousel, number, water)
  local template = LuaHelper.GetResourceManager():LoadPrefab("Prefabs/Lobby", "Card", true)
  local card = Engine.Instantiate(template, carousel.transform)
  card.name = tostring(number)
  card:GetComponent("Image").color = water.color
  Find(card, "Fish", "Image").sprite = Game.FishPicture(water.kind)
  Find(card, "Title", "Text").text = water.title

  local group = card:GetComponent("CanvasGroup")
  PlexaEventListener.Get(card).onUpdate = function()
    local away = math.abs(card.transform.localPosition.x) / CARD_SPACING
    card.transform.localScale = Engine.Vector3(1, 1, 1) * (1.08 - 0.28 * away)
    group.alpha = math.max(0, math.min((1.6 - away) * 2, 1))
    group.blocksRaycasts = group.alpha > 0
  end
end

-- Returns the card in the middle.
local function SetUpCarousel(carousel)
  local middle
  for number, water in ipairs(Game.waters) do
    AddCard(carousel, number, water)
    if water == Game.water then middle = number end
  end
  -- The carousel counts from 0.
  carousel:AddItemByNum(#Game.waters, middle - 1)
  carousel:InitView(CARD_SPACING, function(index) Game.water = Game.waters[index + 1] end, nil, function(card)
    Game.water = Game.waters[tonumber(card.name)]
    Loading.OpenRoom()
  end)
  return carousel.GameEntrys[middle]
end

-- A thousand made-up anglers, shown through a dozen rows.
local function SetUpRanking(list)
  local first = {"Salty", "Captain", "Lucky", "Old", "Swift", "Misty", "Jolly"}
  local last = {"Marlin", "Pearl", "Finn", "Coral", "Gill", "Wave", "Kelp", "Tide", "Skip", "Reef", "Shell"}
  list.onSetupEvent = function(entry)
    local row, place = entry.item.gameObject, entry.dataIndex + 1
    Find(row, "Place", "Text").text = tostring(place)
    Find(row, "Angler", "Text").text = first[place % #first + 1] .. " " .. last[place % #last + 1]
    Find(row, "Score", "Text").text = tostring(math.floor(98760 / (place + 9)) * 10)
  end
  for _ = 1, 1000 do list:AddLuaData() end
  list:ReloadDatas(true)
end

local function SetUpSettings(name, volume)
  name.text = Settings.GetString("name")
  name:AddValueChangedListener(function(text) Settings.SetString("name", text) end)
  volume.value = Sound.Volume()
  volume:AddValueChangedListener(Sound.SetVolume)
end

local function GuideNewcomer(card)
  if Settings.HasKey("guided") then return end
  local spotlight = Find(lobby, "Spotlight", "Button")
  Util.SetGuideUI(spotlight.gameObject, card, lobby, Engine.Vector2(0, 0), Engine.Vector2(0, 0), 370)
  spotlight:AddClickListener(function()
    Settings.SetInt("guided", 1)
    spotlight.gameObject:SetActive(false)
  end)
end

function Lobby.Awake(object)
  lobby = object
  Sea.Show()
end

function Lobby.Start()
  local card = SetUpCarousel(Find(lobby, "Carousel", "PlayModeScrollController"))
  SetUpRanking(Find(lobby, "Ranking/List", "ListView"))
  SetUpSettings(Find(lobby, "Name", "InputField"), Find(lobby, "Volume/Slider", "Slider"))
  GuideNewcomer(card)
end
