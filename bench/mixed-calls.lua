-- A script for wrk: the eight calls and the notice file in equal shares, each for a locker drawn at random.
-- Four of the nine write to the disk. Arguments: the file of keys, the credential pair, a record's length.
-- One address may make only so many lockers, so each new one is asked for as if from a player of its own
-- behind a proxy that the server trusts.

local keys, calls, pair = {}, {}, ""
local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("seed", threads)
end

function init(args)
  math.randomseed(seed)
  for key in io.lines(args[1]) do keys[#keys + 1] = key end
  pair = ('"token":"%s","secret_key":"%s"'):format(args[2], args[3])
  calls = {
    { "/zv_locker/php/create_researcher_id.php", ',"name":"Ada","is_wabi":1' },
    { "/zv_locker/php/set_locker_v2_branch.php",
      ',"MP":#,"getGiftList":"0,1,0","getOkimonoList":"0,0","name":"Ada","language_id":0,"is_wabi":1,'
        .. '"utc_now":"2026-12-26 12:00:00","transfer_json":"#' .. ("y"):rep(tonumber(args[4])) .. '"' },
    { "/zv_locker/php/get_locker_v2_branch.php", "" },
    { "/morqi_app/gift/php/check_present.php", "" },
    { "/zv_locker/php/get_TicketPossession.php", "" },
    { "/zv_locker/php/use_ticket.php", "" },
    { "/morqi_app/achievement/php/save_achievement_json.php",
      ',"flg_list":"1,1,0","get_at_list":"#,,","direction_flg_list":"1,0,0"' },
    { "/morqi_app/achievement/php/get_achievement_json.php", "" },
  }
end

function request()
  local call = calls[math.random(#calls + 1)]
  if not call then return wrk.format("GET", "/morqi_app/notice/json/notice.json") end
  -- Each # becomes a new number, since a write that changes nothing would never reach the disk.
  local members = call[2]:gsub("#", math.random(1e6))
  local body = ('{%s,"researcher_id":"%s"%s}'):format(pair, keys[math.random(#keys)], members)
  local headers = { ["Content-Type"] = "application/json" }
  if call == calls[1] then
    headers["X-Forwarded-For"] = ("127.%d.%d.%d"):format(math.random(0, 255), math.random(0, 255), math.random(1, 254))
  end
  return wrk.format("POST", call[1], headers, body)
end

function done(summary, latency)
  local errors = summary.errors
  print("counter requests_per_second " .. summary.requests / summary.duration * 1e6)
  print("counter p99_ms " .. latency:percentile(99) / 1000)
  print("counter failed " .. errors.connect + errors.read + errors.write + errors.status + errors.timeout)
end
