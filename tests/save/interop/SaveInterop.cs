using System;
using System.Collections;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SavableData {
    public Hashtable Data;
    public SavableData() { Data = new Hashtable(); }
}

public static class SaveInterop {
    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") {
            var data = new SavableData();
            foreach (var key in new[] {"HeroLevel", "HeroXP", "Score", "ScoreShareIndex", "poster1", "knife", "spear", "tiger", "hero", "lorry"})
                data.Data[key] = 0;
            data.Data["HeroLevel"] = 3;
            data.Data["Score"] = 5200;
            using (var f = File.Create(args[1])) new BinaryFormatter().Serialize(f, data);
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            using (var f = File.OpenRead(args[1])) {
                var data = (SavableData)new BinaryFormatter().Deserialize(f);
                foreach (DictionaryEntry e in data.Data) Console.WriteLine(e.Key + " ==> " + e.Value + " (" + e.Value.GetType().Name + ")");
            }
            return 0;
        }
        Console.Error.WriteLine("usage: write FILE | read FILE");
        return 2;
    }
}
