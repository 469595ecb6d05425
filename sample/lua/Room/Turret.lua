-- Follows the pointer, and fires while a button is held.
local Turret = {}

local Effects = require "Room.Effects"
local Input, Tween, Vector3 = Engine.Input, Engine.Tween, Engine.Vector3

local RANGE, BULLET_SPEED = 16, 13
local RELOAD_SECONDS, LASER_SECONDS = 0.2, 0.3

local function Aim(swivel)
  local offset = Engine.Camera.main:ScreenToWorldPoint(Input.pointerPosition) - swivel.position
  swivel.localEulerAngles = Vector3(0, 0, math.deg(math.atan2(math.max(offset.y, 0), offset.x)))
end

local function Recoil(swivel)
  local barrel, flash = swivel:Find("Barrel"), Game.Find(swivel, "Muzzle", "SpriteRenderer")
  barrel.localScale = Vector3(0.8, 1.12, 1)
  Tween.Scale(barrel, Vector3(1, 1, 1), 0.15)
  flash.color = Engine.Color(1, 0.9, 0.6)
  Tween.Alpha(flash, 0, 0.15)
end

local function FireBullet(muzzle, onHit)
  local bullet = Engine.Instantiate(Engine.Load("Room/Bullet"))
  bullet.transform.position, bullet.transform.rotation = muzzle.position, muzzle.rotation
  Tween.Position(bullet.transform, muzzle.position + muzzle.right * RANGE, RANGE / BULLET_SPEED)
    :SetEase(Engine.Ease.Linear)
    :OnComplete(function() Engine.Destroy(bullet) end)
  bullet:GetComponent("BulletCollider"):AttachColliderListener(function(name)
    Effects.Net(bullet.transform:TransformPoint(Vector3(0.5, 0, 0)))
    Engine.Destroy(bullet)
    onHit(name)
  end, false)
  Sound.Play("shot")
end

-- One pulse, which reaches the first fish in its way at once and then thins out.
local function FireLaser(muzzle, laser)
  laser:CheckRaycast(muzzle.position, muzzle.right, RANGE)
  local beam = laser:GetComponent("LineRenderer")
  Tween.Number(0.8, 0.2, LASER_SECONDS * 0.85, function(width) beam.startWidth, beam.endWidth = width, width end)
    :SetTarget(beam)
    :OnComplete(function() laser:DisableLaser() end)
  Sound.Play("laser")
end

-- `onHit` gets the name of the fish.
function Turret.Start(turret, onHit)
  local swivel, muzzle = turret:Find("Swivel"), turret:Find("Swivel/Muzzle")
  local laser = Game.Find(turret, "Laser", "LaserBulletRaycast")
  laser:AttachColliderListener(onHit, true)
  local readyAt = 0

  local function Wants(button) return Input.IsButtonHeld(button) or Input.WasButtonPressed(button) end

  PlexaEventListener.Get(turret.gameObject).onUpdate = function()
    Aim(swivel)
    if Engine.Time.now < readyAt or Input.IsPointerOverUI() then return end
    if Wants(Engine.MouseButton.Right) then
      FireLaser(muzzle, laser)
      readyAt = Engine.Time.now + LASER_SECONDS
    elseif Wants(Engine.MouseButton.Left) then
      FireBullet(muzzle, onHit)
      readyAt = Engine.Time.now + RELOAD_SECONDS
    else
      return
    end
    Recoil(swivel)
  end
end

return Turret
