#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/, one small file a seed."""

import base64
import json
import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"
REPLY_SEPARATOR = "\x1e"


def device_record(index):
    return {
        "guid": f"device-{index}", "alias": "Gatehouse analyser", "deviceCategory": 1, "deviceType": 2,
        "address": "10.0.0.7", "port": 8000, "username": "admin", "password": "hunter2",
        "serialNo": "SN0001", "isOnline": True, "useTls": 1, "encrypt": False, "streamKey": "k",
        "loginFailParam": {"lock": False, "retryTimes": 3, "lockTime": 30},
        "deviceUpgrade": {"state": 0, "progress": 40, "version": "1.0", "newVersion": "1.1"},
        "channelList": [{"type": 1, "guid": "ch-1", "name": "Gate 1", "no": 1, "enable": True,
                         "online": True, "enablePicture": True}],
        "alarmInputList": [{"type": 1, "guid": "in-1", "name": "Door contact", "no": 1, "online": True}],
        "doorList": [{"guid": "door-1", "name": "Gate", "no": 1, "online": True, "location": "north"}],
        "zoneList": [{"guid": "z-1", "name": "Hall", "no": 1, "online": False, "partitionNo": 1,
                      "detectorType": "pir"}],
        "taskList": [{"guid": "task-1", "name": "Count", "ID": 4, "monitorPointIndex": 1, "channelNo": 1}],
    }


def envelopes():
    devices = {"deviceResponseList": [device_record(1), device_record(2)]}
    return {
        "devices": json.dumps({"code": "0-0", "msg": "", "data": devices}),
        "refused": json.dumps({"code": "68-4", "msg": "busy"}),
        "empty_list": '{"code":"-68-1","msg":"x","data":{"deviceResponseList":[]}}',
        "odd_values": '{"CODE":"1-2","msg":null,"data":{"deviceResponseList":[{"port":1e300,'
                      '"isOnline":1.5,"channelList":{"a":{"no":-3}}},7]}}',
    }


def sdk(text):
    return base64.b64encode(text.encode()).decode()


def match(channel, time):
    return {"time": time, "channel": channel, "pictureURL": f"http://device/pictures/{channel}.jpg",
            "eventType": "cityManagement", "subType": "packGarbage", "value1": 1.5, "text2": "t"}


def replies(*items):
    return REPLY_SEPARATOR.join(items)


def device_replies():
    capability = json.dumps({"eventTypes": ["cityManagement", "leavePosition"], "maxResults": 500})
    task = json.dumps({"taskID": "task 1#a"})
    result = json.dumps({"responseStatusStrg": "OK", "numOfMatches": 2,
                         "matchList": [match(33, "2026-03-14T08:30:00Z"), match(34, "2026-03-14T09:00:00")]})
    refusal = "-" + json.dumps({"statusCode": 4, "statusString": "Invalid Operation",
                                "subStatusCode": "notSupport"})
    passthrough = json.dumps({"code": "0-0", "msg": "",
                              "data": {"korvexPassThroughRsp": {"outBuffer": task, "statusBuffer": ""}}})
    return {
        "whole_search": replies(capability, sdk("33"), sdk("34"), task,
                                json.dumps({"progress": 40, "matchCount": 1}),
                                json.dumps({"progress": 100, "matchCount": 2}), result, sdk("1"), sdk("2"),
                                "+{}", sdk("33"), sdk("34"), task),
        "no_match": replies(capability, sdk("33"), sdk("34"), task,
                            json.dumps({"progress": 100, "matchCount": 0}),
                            json.dumps({"responseStatusStrg": "NO MATCH", "numOfMatches": 0})),
        "long_page": replies(capability, sdk("33"), sdk("34"), task,
                             json.dumps({"progress": 100, "matchCount": 25}),
                             json.dumps({"responseStatusStrg": "MORE", "numOfMatches": 25,
                                         "matchList": [match(33, "2026-03-14 10:00:00")] * 25})),
        "refused": replies(capability, sdk("33"), sdk("34"), refusal),
        "bad_channel": replies(capability, sdk("12abc")),
        "envelopes": replies(passthrough, json.dumps({"code": "0-0", "data": {"batchPassThroughRsp": {
            "guid": "g", "isFinish": True, "batchReturnDataList": [{"id": "1", "outBuffer": "x"}]}}})),
    }


RULE_SIZE = 208
BLOCK_SIZE = 8540


def rule_block(rules, length=BLOCK_SIZE):
    block = bytearray(BLOCK_SIZE)
    block[71] = len(rules)
    for index, (kind, temperatures, points) in enumerate(rules):
        base = RULE_SIZE * index
        struct.pack_into("<i", block, base + 116, kind)
        struct.pack_into("<4f", block, base + 156, *temperatures)
        struct.pack_into("<i", block, base + 188, len(points))
        for number, (x, y) in enumerate(points):
            struct.pack_into("<ii", block, base + 192 + 8 * number, x, y)
    return bytes(block[:length])


def thermometric():
    picture = struct.pack("<ii", 1920, 1080)
    return {
        "full_rules": picture + rule_block([(1, (21.0, 36.6, 30.2, 25.1), [(500, 250), (0, 0), (900, 900)]),
                                            (0, (20.0, 22.0, 21.0, 0.0), [(100, 100), (200, 100)])]),
        "spot_rule": picture + rule_block([(3, (0.0, 0.0, 37.5, 0.0), [(333, 666)])], 600),
        "short": picture + rule_block([(1, (1.0, 2.0, 3.0, 4.0), [(1, 1)])], 72),
    }


def site_files():
    device = {"id": "dev-1", "name": "Gatehouse analyser", "type": 2,
              "eventTypes": ["leavePosition", "cityManagement", "takingElevatorDetection",
                             "fireEscapeDetection"],
              "online": True, "latencyMs": 0, "searchMs": 3000}
    full = {"devices": [device, {"id": "dev-2"}],
            "areas": [{"name": "North gate",
                       "cameras": [{"name": "Gate 1", "device": "dev-1", "channel": 1,
                                    "recording": "gate.mp4"},
                                   {"name": "Yard", "device": "dev-2", "channel": 2}]}],
            "events": [{"device": "dev-1", "channel": 1, "time": "2026-03-14 08:30:00",
                        "type": "cityManagement", "subType": "packGarbage", "picture": "pictures/0001.jpg"}]}
    return {
        "full": json.dumps(full, indent=2),
        "devices_only": json.dumps({"devices": [{"id": "a", "latencyMs": 5}]}),
        "broken": '{"devices": [\n  {"id": 1,}',
        "taken_channel": json.dumps({"devices": [{"id": "a"}], "areas": [{"name": "A", "cameras": [
            {"name": "C", "device": "a", "channel": 1}, {"name": "D", "device": "a", "channel": 1}]}]}),
    }


def planted(seeds):
    """The envelope targets read three control bytes after the text: which secret key to plant, with which
    separator and value, and where."""
    broken = {"stray_quote": '{"username":"bob, "password":"x", "msg": "m"}',
              "comment": '{"code": "0-0" /* note */, "msg": [1, 2}'}
    return {name: text.encode() + bytes([index * 7, index * 11, (40 + index * 50) % 256])
            for index, (name, text) in enumerate({**seeds, **broken}.items())}


def write(target, seeds):
    folder = CORPUS / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, content in seeds.items():
        data = content.encode() if isinstance(content, str) else content
        (folder / name).write_bytes(data)


def main():
    seeds = planted(envelopes())
    write("fuzz_return_data", seeds)
    write("fuzz_rj_return_data", seeds)
    write("fuzz_device_replies", device_replies())
    write("fuzz_thermometric", thermometric())
    write("fuzz_site_file", site_files())


if __name__ == "__main__":
    main()
