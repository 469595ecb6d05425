-- What shows where a shot lands. Each effect removes itself.
local Effects = {}

local Ease, Tween, Vector3 = Engine.Ease, Engine.Tween, Engine.Vector3

local function Place(template, position, parent)
  local effect = Engine.Instantiate(Engine.Load("Room/" .. template), parent).transform
  effect.position = position
  return effect
end

function Effects.Net(position)
  local net = Place("Net", position)
  Tween.Scale(net, Vector3(0.3, 0.3, 1), 0.25):SetEase(Ease.OutBack):From()
  Tween.Alpha(net:GetComponent("SpriteRenderer"), 0, 0.4):SetEase(Ease.InQuad)
end

local function FlyCoin(from, to)
  local coin = Place("Coin", from)
  local scattered = from + Vector3(math.random() - 0.5, math.random() - 0.5, 0) * 2.4
  Engine.Sequence.New()
    :Append(Tween.Position(coin, scattered, 0.35))
    :AppendInterval(math.random() * 0.3)
    :Append(Tween.Position(coin, to, 0.6):SetEase(Ease.InQuad))
    :SetTarget(coin)
    :OnComplete(function() Engine.Destroy(coin.gameObject) end)
end

-- `purse` is on the overlay canvas, whose positions are screen pixels.
function Effects.Catch(position, prize, purse)
  local camera = Engine.Camera.main
  Place("Catch", position)

  local target = camera:ScreenToWorldPoint(purse.position)
  for _ = 1, 3 + prize / 20 do FlyCoin(position, Vector3(target.x, target.y, 0)) end

  local point = camera:WorldToScreenPoint(position)
  local label = Place("Prize", Vector3(point.x, point.y, 0), purse:GetComponentInParent("Canvas").transform)
  label:GetComponent("Text").text = "+" .. prize
  Tween.AnchoredPosition(label, label.anchoredPosition + Engine.Vector2(0, 110), 1.2)
  Tween.Alpha(label:GetComponent("Text"), 0, 1.2):SetEase(Ease.InExpo)
  Sound.Play("coin")
end

return Effects
